#pragma once

#include "engine/core/Tasks.h"
#include "engine/java/StaticCall.h"
#include "tests/support/GameTest.h"

#include <fstream>
#include <thread>

/// An empty stage, on a JVM that checks every use of JNI.
class PlatformTest : public StageTest {
protected:
    /// The classes of the jar take the place of the shipped ones.
    explicit PlatformTest(const std::string& jar = "", std::vector<std::string> jvmOptions = {})
        : StageTest(checked(jar, std::move(jvmOptions)))
    {}

    /// For what other threads and programs do in real time. The game's own time stands still meanwhile.
    [[nodiscard]] static bool eventually(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        for (; std::chrono::steady_clock::now() < deadline; std::this_thread::yield()) {
            engine::runPostedTasks();
            if (condition())
                return true;
        }
        return false;
    }

private:
    static ScriptedGame::Options checked(const std::string& jar, std::vector<std::string> jvmOptions)
    {
        jvmOptions.emplace_back("-Xcheck:jni");
        // The JVM outlives its own statics at exit, and its watch on the signal handlers then cries wolf.
        jvmOptions.emplace_back("-XX:+AllowUserSignalHandlers");
        return {.size = {960, 640},
                .classPath = jar.empty() ? "" : SIZZLE_BUILD_DIR "/" + jar,
                .jvmOptions = jvmOptions};
    }
};

/// The same, with a Java side that does only what it is told: see Script.java.
class ScriptedJavaTest : public PlatformTest {
protected:
    ScriptedJavaTest() : PlatformTest("scripted_host.jar") {}

    std::string tell(const std::string& command)
    {
        std::ofstream(game.dataFolder() / "command") << command;
        const auto answer = engine::callStaticStringMethod("com/common/android/jni/Script", "obey");
        EXPECT_TRUE(answer) << command;
        return answer.value_or("");
    }

    /// The calls that Java has had since the last time.
    std::string takeCalls() { return tell("calls"); }
};

/// As a base before the fixture's own, sets variables in time for the JVM, which reads them only once.
struct SetVariables {
    explicit SetVariables(const std::map<std::string, std::string>& variables)
    {
        for (const auto& [name, value] : variables)
            setenv(name.c_str(), value.c_str(), 1);
    }
};
