#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Runtime.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Runs a game without a display or a sound card, for tools and tests: the real renderer draws off
/// screen, and the Java side runs in a JVM inside this process. A process can hold one JVM, once.
class HeadlessHost {
public:
    struct Options {
        Size frameSize;
        Runtime::Folders folders;
        std::string jvmLibrary;
        std::vector<std::string> jvmOptions;
        /// A class with a constructor (), and methods start() and stop() that attach and detach the Java
        /// side.
        std::string activityClass;
    };

    /// Starts everything up to the application's first scene. Throws std::runtime_error when it cannot.
    explicit HeadlessHost(const Options& options);
    ~HeadlessHost();

    Runtime& runtime() { return *runtime_; }

private:
    class JavaSide;

    std::unique_ptr<JavaSide> java_;
    std::optional<Runtime> runtime_;
};

} // namespace engine
