/*
 * Carries strings, exceptions and static calls across JNI. JNI_OnLoad() stores the VM, from which
 * callStaticStringMethod() gets the calling thread's environment, and the text that Java returns
 * comes back through fromJavaString(). Both conversions use SDL's iconv with UTF-16 in the
 * machine's own byte order, because Java's units are handled here as native 16-bit numbers.
 */
#include "engine/java/JavaGlue.h"

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/java/StaticCall.h"

#include <SDL_endian.h>
#include <SDL_stdinc.h>

namespace engine {
namespace {

constexpr jint kLocalCapacity = 16;
constexpr const char* kUtf16 = SDL_BYTEORDER == SDL_LIL_ENDIAN ? "UTF-16LE" : "UTF-16BE";

JavaVM* javaVm = nullptr;

/// The result ends in a zero character.
Handle<char, SDL_free> recode(const char* from, const char* to, const void* text, std::size_t bytes)
{
    return Handle<char, SDL_free>(SDL_iconv_string(to, from, static_cast<const char*>(text), bytes));
}

std::string describe(JNIEnv& env, jthrowable exception)
{
    jmethodID toString = env.GetMethodID(env.GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    auto* text = static_cast<jstring>(env.CallObjectMethod(exception, toString));
    env.ExceptionClear();
    return fromJavaString(env, text);
}

} // namespace

// When the push fails, the destructor must not pop, or it would take away a frame that belongs to
// the caller.
LocalFrame::LocalFrame(JNIEnv& env) : env_(env), pushed_(env.PushLocalFrame(kLocalCapacity) == JNI_OK) {}

LocalFrame::~LocalFrame()
{
    if (pushed_)
        env_.PopLocalFrame(nullptr);
}

bool clearException(JNIEnv& env, const std::string& context)
{
    if (!env.ExceptionCheck())
        return false;
    const LocalFrame frame(env);
    jthrowable exception = env.ExceptionOccurred();
    // Cleared before describe(), because JNI allows hardly any calls while an exception is
    // pending; the local reference stays valid.
    env.ExceptionClear();
    logError("%s: %s", context.c_str(), describe(env, exception).c_str());
    return true;
}

jstring toJavaString(JNIEnv& env, const std::string& text)
{
    // The terminator is converted too, since the view below finds its length by it: "ab" goes in
    // as 3 bytes and comes out as 6.
    const auto recoded = recode("UTF-8", kUtf16, text.c_str(), text.size() + 1);
    const std::u16string_view units = recoded ? reinterpret_cast<const char16_t*>(recoded.get()) : u"";
    return env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string fromJavaString(JNIEnv& env, jstring text)
{
    if (!text)
        return "";
    std::u16string units(env.GetStringLength(text), u'\0');
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    // Counts the terminator in: 3 units make (3 + 1) * 2 = 8 bytes.
    const auto recoded = recode(kUtf16, "UTF-8", units.c_str(), (units.size() + 1) * sizeof(char16_t));
    return recoded ? recoded.get() : "";
}

std::optional<std::string> callStaticStringMethod(const std::string& className, const std::string& method)
{
    JNIEnv* env = nullptr;
    if (!javaVm || javaVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return std::nullopt;
    const LocalFrame frame(*env);
    jclass owner = env->FindClass(className.c_str());
    // A failed lookup leaves an exception pending, so each step runs only if the one before it
    // succeeded.
    jmethodID id = owner ? env->GetStaticMethodID(owner, method.c_str(), "()Ljava/lang/String;") : nullptr;
    auto* result = id ? static_cast<jstring>(env->CallStaticObjectMethod(owner, id)) : nullptr;
    // The exception is cleared first, or a null result would return with it still pending.
    if (clearException(*env, className + "." + method) || !result)
        return std::nullopt;
    return fromJavaString(*env, result);
}

} // namespace engine

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*)
{
    engine::javaVm = vm;
    return JNI_VERSION_1_6;
}
