/*
 * Stores the VM that init() gets from its env and attaches threads to it on demand, so that
 * references can be made and dropped on any thread.
 */
#include "jni/utils/ZR_JNI_Helper.h"

#include "jni/utils/BridgeLog.h"

#include <jni.h>

namespace {

// Kept outside the instance, so it survives destroy().
JavaVM* zrJavaVM = nullptr;

} // namespace

void ZR_JNI_Helper::init(JNIEnv* env)
{
    if (env->GetJavaVM(&zrJavaVM) != JNI_OK)
        logBridge("get JavaVM Failed!");
}

JNIEnv* ZR_JNI_Helper::getJNIEnv()
{
    char threadName[] = "NativeThread";
    JavaVMAttachArgs arguments{JNI_VERSION_1_6, threadName, nullptr};
    void* env = nullptr;
    // A thread that is already attached just gets its env.
    if (!zrJavaVM || zrJavaVM->AttachCurrentThread(&env, &arguments) != JNI_OK)
        return nullptr;
    return static_cast<JNIEnv*>(env);
}

jobject ZR_JNI_Helper::makeGlobalRef(JNIEnv* env, jobject local)
{
    if (!env || !local)
        return nullptr;
    jobject global = env->NewGlobalRef(local);
    // The local goes even when no global could be made.
    env->DeleteLocalRef(local);
    return global;
}

void ZR_JNI_Helper::deleteGlobalRef(JNIEnv* env, jobject global)
{
    if (env && global)
        env->DeleteGlobalRef(global);
}
