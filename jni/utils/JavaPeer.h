#pragma once

#include "engine/core/Handle.h"
#include "jni/utils/JniForward.h"

#include <map>
#include <optional>
#include <span>
#include <string>

/// The Java object behind a manager. A call never leaves an exception or a local reference behind;
/// one that cannot be made, or that throws, is logged and has no result.
class JavaPeer {
public:
    struct Method {
        const char* operation; ///< what callers and the log call it
        const char* name;
        const char* signature;
        const char* idName; ///< for the log, when the method is missing
    };

    /// What the object must offer, and the names that the log uses for it.
    struct Contract {
        const char* manager;
        const char* className;
        const char* objectName;
        std::span<const Method> methods;
    };

    using Texts = std::initializer_list<std::string>;

    explicit JavaPeer(const Contract& contract) : contract_(contract) {}

    /// Keeps the object if it has all the methods; otherwise every call fails from now on.
    bool bind(JNIEnv& env, jobject object);
    bool isBound() const { return object_ != nullptr; }

    void call(const char* operation, Texts arguments = {}) const;
    std::optional<bool> askBool(const char* operation) const;
    std::optional<float> askFloat(const char* operation) const;
    /// A null string gives the empty text.
    std::optional<std::string> askText(const char* operation) const;

private:
    static void release(jobject global);
    bool lookUpMethods(JNIEnv& env);
    template <class Result>
    std::optional<Result> invoke(const char* operation, const auto& makeCall) const;

    Contract contract_;
    engine::Handle<_jobject, release> class_;
    engine::Handle<_jobject, release> object_;
    std::map<std::string_view, jmethodID> ids_;
};
