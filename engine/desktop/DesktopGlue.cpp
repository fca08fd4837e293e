// The native end of the desktop host's EngineGlue class.

#include "engine/core/Log.h"
#include "engine/desktop/DesktopLoop.h"
#include "engine/java/JavaGlue.h"

using namespace engine;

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
    Window& window = *opened;

    Runtime runtime({fromJavaString(*env, resources), fromJavaString(*env, writable)});
    setView(std::move(opened));
    applicationMain(env, activity);
    if (!runtime.launch())
        return JNI_FALSE;
    DesktopLoop(runtime, window).run();
    return JNI_TRUE;
}

extern "C" JNIEXPORT void Java_sizzle_desktop_EngineGlue_nativeLog(JNIEnv* env, jclass, jboolean isError,
                                                                   jstring text)
{
    writeLog({isError ? LogPriority::Error : LogPriority::Debug, "host", fromJavaString(*env, text)});
}
