#pragma once

#include <jni.h>
#include <string>

namespace engine {

/// The game's entry function: the glue calls it once, on the GL thread, when the view exists.
/// The game defines it, and calls setApplication() from it.
void applicationMain(JNIEnv* env, jobject activity);

/// Frees, when it ends, every local reference made while it lived. The GL thread never returns to
/// Java, so nothing else would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& env);
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame();

private:
    JNIEnv& env_;
    bool pushed_;
};

/// Clears a pending exception and logs it with `context`. True when there was one.
bool clearException(JNIEnv& env, const std::string& context);

/// Between real UTF-8 and Java's texts; JNI's own "UTF" functions garble what lies beyond 16 bits.
jstring toJavaString(JNIEnv& env, const std::string& text);
/// Empty for null.
std::string fromJavaString(JNIEnv& env, jstring text);

} // namespace engine
