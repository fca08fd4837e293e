/*
 * Looks up a Java object's methods once, then calls them by operation name from any thread. bind()
 * stores the method ids and, last of all, the object itself, so a set object_ is the sign that all
 * ids are there. invoke() wraps every call in a local frame and an exception check, and the public
 * calls supply just the JNI call for their result type.
 */
#include "jni/utils/JavaPeer.h"

#include "engine/core/Text.h"
#include "engine/java/JavaGlue.h"
#include "jni/utils/BridgeLog.h"
#include "jni/utils/ZR_JNI_Helper.h"

#include <variant>
#include <vector>

using namespace engine;

namespace {

bool fail(const std::string& line)
{
    logBridge(line);
    return false;
}

} // namespace

void JavaPeer::release(jobject global)
{
    ZR_JNI_Helper::deleteGlobalRef(global);
}

bool JavaPeer::bind(JNIEnv& env, jobject object)
{
    // Unbound first, so that a bind that fails part way leaves no old object to be called with new
    // ids.
    object_.reset();
    class_.reset(ZR_JNI_Helper::makeGlobalRef(&env, object ? env.GetObjectClass(object) : nullptr));
    if (!class_)
        return fail(format("get %s class Failed!", contract_.className));
    if (!lookUpMethods(env))
        return false;
    // The reference that came with the call is the caller's, and not ours to trade in.
    object_.reset(ZR_JNI_Helper::makeGlobalRef(&env, env.NewLocalRef(object)));
    return isBound() || fail(format("Cache %s Failed!", contract_.objectName));
}

bool JavaPeer::lookUpMethods(JNIEnv& env)
{
    for (const Method& method : contract_.methods) {
        ids_[method.operation] =
            env.GetMethodID(static_cast<jclass>(class_.get()), method.name, method.signature);
        // A missing method leaves a NoSuchMethodError pending, which must be cleared before the
        // next JNI call.
        if (clearException(env, contract_.className))
            return fail(format("get %s id Failed!", method.idName));
    }
    return true;
}

template <class Result>
std::optional<Result> JavaPeer::invoke(const char* operation, const auto& makeCall) const
{
    if (JNIEnv* env = isBound() ? ZR_JNI_Helper::getJNIEnv() : nullptr) {
        const LocalFrame frame(*env);
        // at() throws for an operation that is not in the contract, so callers must use the
        // table's names.
        Result result = makeCall(*env, ids_.at(operation));
        if (!clearException(*env, operation))
            return result;
    }
    logBridge(format("%s::%s() failed!", contract_.manager, operation));
    return std::nullopt;
}

void JavaPeer::call(const char* operation, Texts arguments) const
{
    invoke<std::monostate>(operation, [&](JNIEnv& env, jmethodID id) {
        std::vector<jvalue> values;
        for (const std::string& text : arguments) {
            values.push_back({.l = toJavaString(env, text)});
            // No further string may be made while an exception is pending. Leaving early keeps it
            // pending for invoke(), which clears it and reports the failure.
            if (env.ExceptionCheck())
                return std::monostate();
        }
        env.CallVoidMethodA(object_.get(), id, values.data());
        return std::monostate();
    });
}

std::optional<bool> JavaPeer::askBool(const char* operation) const
{
    return invoke<bool>(operation,
                        [&](JNIEnv& env, jmethodID id) { return env.CallBooleanMethod(object_.get(), id); });
}

std::optional<float> JavaPeer::askFloat(const char* operation) const
{
    return invoke<float>(operation,
                         [&](JNIEnv& env, jmethodID id) { return env.CallFloatMethod(object_.get(), id); });
}

std::optional<std::string> JavaPeer::askText(const char* operation) const
{
    return invoke<std::string>(operation, [&](JNIEnv& env, jmethodID id) {
        // This local reference goes with the frame in invoke(), after its text has been copied
        // out.
        auto* text = static_cast<jstring>(env.CallObjectMethod(object_.get(), id));
        return env.ExceptionCheck() ? "" : fromJavaString(env, text);
    });
}
