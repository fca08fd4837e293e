// The native end of the desktop host's EngineGlue class.

#include "engine/core/Log.h"
#include "engine/desktop/DesktopLoop.h"
#include "engine/java/JavaGlue.h"

#include <dlfcn.h>

using namespace engine;

namespace {

// Has the parameters of ALSA's error handler, and drops them all.
void ignoreMessage(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a page of its own, around the one line in which we say so.
void quietenAlsa()
{
    using SetHandler = int (*)(decltype(&ignoreMessage));
    // Looked up at run time, so nothing here links against ALSA; where it is not loaded, the
    // pointer is null and there is nothing to quieten.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(setHandler)(ignoreMessage);
}

} // namespace

// Runs a whole game on the calling thread and returns when it is over. False means that no window
// opened or that the application did not launch.
extern "C" JNIEXPORT jboolean Java_sizzle_desktop_EngineGlue_nativeRun(JNIEnv* env, jclass, jobject activity,
                                                                       jstring title, jint width, jint height,
                                                                       jboolean fullscreen, jstring resources,
                                                                       jstring writable)
{
    auto opened =
        Window::open(fromJavaString(*env, title), {static_cast<float>(width), static_cast<float>(height)},
                     fullscreen ? Window::Mode::Fullscreen : Window::Mode::Windowed);
    if (!opened)
        return JNI_FALSE;
    // setView() takes the pointer, but the object stays where it is, so this reference serves the
    // loop.
    Window& window = *opened;

    quietenAlsa();
    // Comes before setView() and applicationMain(), since what they set is stored in the runtime's
    // services.
    Runtime runtime({fromJavaString(*env, resources), fromJavaString(*env, writable)});
    setView(std::move(opened));
    applicationMain(env, activity);
    if (!runtime.launch())
        return JNI_FALSE;
    // A temporary: its destructor removes the task waker before the runtime goes.
    DesktopLoop(runtime, window).run();
    return JNI_TRUE;
}

extern "C" JNIEXPORT void Java_sizzle_desktop_EngineGlue_nativeLog(JNIEnv* env, jclass, jboolean isError,
                                                                   jstring text)
{
    writeLog({isError ? LogPriority::Error : LogPriority::Debug, "host", fromJavaString(*env, text)});
}
