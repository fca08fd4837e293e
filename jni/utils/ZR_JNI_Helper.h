#pragma once

#include "jni/utils/HeapSingleton.h"
#include "jni/utils/JniForward.h"

/// Remembers the Java VM, and gives any thread its way into it.
class ZR_JNI_Helper : public HeapSingleton<ZR_JNI_Helper> {
public:
    virtual ~ZR_JNI_Helper() = default;

    virtual void init(JNIEnv* env);
    /// Ends the instance. The VM stays known.
    virtual void finalize() { destroy(); }

    /// Attaches the calling thread for good, if it is new to the VM. Null when that fails, or before init().
    static JNIEnv* getJNIEnv();

    /// Trades a local reference for a global one. All four let null pass.
    static jobject makeGlobalRef(jobject local) { return makeGlobalRef(getJNIEnv(), local); }
    static jobject makeGlobalRef(JNIEnv* env, jobject local);
    static void deleteGlobalRef(jobject global) { deleteGlobalRef(getJNIEnv(), global); }
    static void deleteGlobalRef(JNIEnv* env, jobject global);
};
