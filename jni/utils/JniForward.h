#pragma once

// The names of jni.h that the managers' headers need, so that the game can include those without it.

// NOLINTBEGIN(bugprone-reserved-identifier)
struct JNIEnv_;
class _jobject;
struct _jmethodID;
// NOLINTEND(bugprone-reserved-identifier)

using JNIEnv = JNIEnv_;
using jobject = _jobject*;
using jmethodID = _jmethodID*;
