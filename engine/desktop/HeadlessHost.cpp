/*
 * Starts a JVM and the Java side, then an offscreen window and the runtime, and launches the game,
 * all within the constructor. A step that fails throws, and the members built by then are
 * destroyed. The runtime is declared after the Java side and so goes first, while stop() comes
 * last.
 */
#include "engine/desktop/HeadlessHost.h"

#include "engine/desktop/Window.h"
#include "engine/java/JavaGlue.h"

#include <SDL_hints.h>
#include <cstdlib>
#include <dlfcn.h>
#include <stdexcept>

namespace engine {
namespace {

// Takes its own copy of the options, because JavaVMOption wants writable characters.
JNIEnv& startJvm(const std::string& library, std::vector<std::string> options)
{
    setenv("LC_ALL", "C.UTF-8", 1); // The JVM takes the encoding of file names from the locale.
    // The library stays loaded: a JVM cannot be unloaded.
    void* jvm = dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!jvm)
        throw std::runtime_error(dlerror());
    auto* createVm = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(jvm, "JNI_CreateJavaVM"));

    std::vector<JavaVMOption> vmOptions;
    vmOptions.reserve(options.size());
    for (std::string& option : options)
        vmOptions.push_back({option.data(), nullptr});
    // JNI_FALSE makes the JVM refuse to start on an option it does not know.
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(vmOptions.size()), vmOptions.data(),
                             JNI_FALSE};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (createVm(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK)
        throw std::runtime_error("cannot start a JVM; a process can run only one game");
    return *env;
}

} // namespace

class HeadlessHost::JavaSide {
public:
    explicit JavaSide(const Options& options) : env_(startJvm(options.jvmLibrary, options.jvmOptions))
    {
        class_ = env_.FindClass(options.activityClass.c_str());
        // Each step needs the one before it, and JNI allows few calls while an exception is
        // pending. A failure therefore skips the rest and is picked up below.
        jmethodID constructor = class_ ? env_.GetMethodID(class_, "<init>", "()V") : nullptr;
        activity_ = constructor ? env_.NewObject(class_, constructor) : nullptr;
        if (clearException(env_, options.activityClass) || !call("start"))
            throw std::runtime_error("cannot start the Java side");
    }

    // Not run when the constructor throws, so stop() follows only a start() that succeeded.
    ~JavaSide() { call("stop"); }

    void callEntryFunction() { applicationMain(&env_, activity_); }

private:
    bool call(const char* method)
    {
        // A missing method leaves a NoSuchMethodError pending, so the check below covers that as
        // well as a method that throws.
        if (jmethodID id = env_.GetMethodID(class_, method, "()V"))
            env_.CallVoidMethod(activity_, id);
        return !clearException(env_, method);
    }

    // Valid only on the thread that started the JVM, so the host must be made and destroyed there.
    JNIEnv& env_;
    jclass class_ = nullptr;
    jobject activity_ = nullptr;
};

HeadlessHost::HeadlessHost(const Options& options) : java_(std::make_unique<JavaSide>(options))
{
    // Set before SDL starts, which would otherwise take over SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    auto window = Window::open("", options.frameSize, Window::Mode::Offscreen);
    if (!window)
        throw std::runtime_error("cannot draw off screen");
    runtime_.emplace(options.folders);
    setView(std::move(window));
    java_->callEntryFunction();
    if (!runtime_->launch())
        throw std::runtime_error("the application did not launch");
}

// Defaulted here, where JavaSide is complete, as its unique_ptr requires.
HeadlessHost::~HeadlessHost() = default;

} // namespace engine
