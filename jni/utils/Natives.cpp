// Every function that the app's Java side calls.

#include "engine/core/Tasks.h"
#include "jni/utils/AndroidAdManager.h"
#include "jni/utils/BridgeLog.h"
#include "jni/utils/SystemFunctionManager.h"
#include "jni/utils/ZR_JNI_Helper.h"

#include <jni.h>

namespace {

/// Reports come on any thread, but all who listen to them belong to the GL thread.
template <class... Numbers>
void report(void (ZRAdsDelegate::*what)(Numbers...), Numbers... numbers)
{
    // Copies the numbers, as the native call may have returned by the time the task runs. The
    // manager is looked up inside the task, so the report goes to the instance of that moment.
    engine::postTask([=] {
        ZRAdsDelegate* manager = AndroidAdManager::getInstance();
        (manager->*what)(numbers...);
    });
}

} // namespace

extern "C" {

// The VM finds each of these functions by its name, which spells out the Java package, class and
// method; renaming one side alone breaks the link. This one has to run before any call into Java,
// because getJNIEnv() gives null until init() has stored the VM.
JNIEXPORT void Java_com_common_android_LaunchActivity_nativeInit(JNIEnv* env, jobject)
{
    logBridge("void Java_com_common_android_LaunchActivity_nativeInit(JNIEnv *, jobject)");
    ZR_JNI_Helper::getInstance()->init(env);
}

JNIEXPORT void Java_com_common_android_LaunchActivity_nativeFinalize(JNIEnv*, jobject)
{
    // The VM pointer outlives the instance, so global references can still be released after this.
    ZR_JNI_Helper::getInstance()->finalize();
}

JNIEXPORT void Java_com_common_android_jni_ZRAds_nativeInit(JNIEnv* env, jobject self)
{
    AndroidAdManager::getInstance()->init(env, self);
}

JNIEXPORT void Java_com_common_android_jni_ZRAds_nativeDestroy(JNIEnv*, jobject)
{
    AndroidAdManager::destroy();
}

JNIEXPORT void Java_com_common_android_jni_ZRAds_nativeAdLoadSuccessfully(JNIEnv*, jobject)
{
    report(&ZRAdsDelegate::onBannerLoadSuccessfully);
}

JNIEXPORT void Java_com_common_android_jni_ZRAds_nativeAdLoadFailed(JNIEnv*, jobject, jint error)
{
    // Numbers is deduced from the listener and from the argument, so the two types must agree
    // exactly.
    report(&ZRAdsDelegate::onBannerLoadFailed, error);
}

JNIEXPORT void Java_com_common_android_jni_ZRAds_nativeClickedBannerAd(JNIEnv*, jobject)
{
    report(&ZRAdsDelegate::onBannerClicked);
}

JNIEXPORT void Java_com_common_android_jni_ZRAds_nativeInterstitialAdLoaded(JNIEnv*, jobject, jint adType)
{
    report(&ZRAdsDelegate::onInterstitialAdLoaded, adType);
}

JNIEXPORT void Java_com_common_android_jni_ZRAds_nativeInterstitialAdFailed(JNIEnv*, jobject, jint error,
                                                                            jint adType)
{
    // The error goes first, then the type: both are jint, so the compiler would not notice a swap.
    report(&ZRAdsDelegate::onInterstitialAdFailed, error, adType);
}

JNIEXPORT void Java_com_common_android_jni_ZRAds_nativeInterstitialAdShown(JNIEnv*, jobject, jint adType)
{
    report(&ZRAdsDelegate::onInterstitialShown, adType);
}

JNIEXPORT void Java_com_common_android_jni_ZRAds_nativeInterstitialAdDismissed(JNIEnv*, jobject, jint adType)
{
    report(&ZRAdsDelegate::onInterstitialDismissed, adType);
}

JNIEXPORT void Java_com_common_android_jni_ZRSystemFunction_nativeInit(JNIEnv* env, jobject self)
{
    logBridge("Java_com_common_android_jni_ZRSystemFunction_nativeInit");
    // The result can be dropped: after a failed bind each call logs its failure, and the getters
    // give their fallback values.
    SystemFunctionManager::getInstance()->init(env, self);
}

JNIEXPORT void Java_com_common_android_jni_ZRSystemFunction_nativeDestroy(JNIEnv*, jobject)
{
    // Takes the peer and its global references along; whoever asks next gets a fresh, unbound
    // manager.
    SystemFunctionManager::destroy();
}

} // extern "C"
