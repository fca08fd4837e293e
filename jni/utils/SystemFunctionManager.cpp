/*
 * Binds a fixed table of operations to a Java object and forwards calls to it through a JavaPeer.
 * init() has to succeed first; until then a call does nothing but log its failure. The operation
 * strings used here and in the header are keys into the table, so they must change together.
 */
#include "jni/utils/SystemFunctionManager.h"

#include "engine/core/Text.h"
#include "jni/utils/BridgeLog.h"

namespace {

// JNI descriptors: the parameter types in brackets, then V for void. The lookup fails unless they
// match the Java method exactly.
constexpr const char* kOneText = "(Ljava/lang/String;)V";
constexpr const char* kTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kThreeTexts = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// One method that is missing on the Java side makes the whole bind fail, not just its own
// operation. Two operations may share a Java method, as rating and rateUs do. The peer keeps
// pointers into this table, so the table must outlive it.
constexpr JavaPeer::Method kMethods[] = {
    {"sendEmail", "sendMailByIntent", kTwoTexts, "Method SendEmail"},
    {"popAlertDialog", "popAlertDialog", kOneText, "Method popAlertDialog"},
    {"makeToast", "makeToast", kOneText, "Method makeToast"},
    {"showMoreGame", "showMoreGame", "()V", "Method ShowMoreGame"},
    {"Go2MarketDetail", "go2MarketDetail", kOneText, "MethodGo2MarketDetail"},
    {"rating", "rating", "()V", "MethodRating"},
    {"ContactUs", "contactUs", "()V", "MethodContactUs"},
    {"sendEmailAndAssetPic", "sendEmailAndAssetPic", kThreeTexts, "MethodSendEmailAndAssetPic"},
    {"sendEmailAndFilePic", "sendEmailAndFilePic", kThreeTexts, "MethodSendEmailAndFilePic"},
    {"getSdCardPath", "getSdCardPath", "()Ljava/lang/String;", "MethodGetSdCardPath"},
    {"checkNetworkAvailable", "checkNetworkAvailable", "()Z", "MethodCheckNetworkAvailable"},
    {"isTabletAvailable", "isTabletAvailable", "()Z", "MethodIsTableAvailable"},
    {"densityScale", "densityScale", "()F", "MethodDensityScale"},
    {"rateUs", "rating", "()V", "MethodRateUs"},
    {"doBlurbix", "blurbix", "()V", "MethodBlurbix"},
    {"endSession", "endSession", "()V", "MethodEndAnalytics"},
    {"refreshDCIM", "refreshDCIM", kOneText, "MethodRefreshDCIM"},
};

} // namespace

SystemFunctionManager::SystemFunctionManager()
    : zrSFJava({.manager = "SystemFunctionManager",
                .className = "ZRSystemFunction",
                .objectName = "zrSFJava",
                .methods = kMethods})
{}

bool SystemFunctionManager::init(JNIEnv* env, jobject javaFunctions)
{
    logBridge("bool SystemFunctionManager::init(JNIEnv *, jobject)");
    // env is dereferenced here and must not be null; a null object merely makes the bind fail.
    return zrSFJava.bind(*env, javaFunctions);
}

void SystemFunctionManager::sendEmail(const std::string& subject, const std::string& text)
{
    zrSFJava.call("sendEmail", {subject, text});
}

void SystemFunctionManager::sendEmailAndAssetPic(const std::string& subject, const std::string& text,
                                                 const std::string& asset)
{
    // Java gets the texts in this order. All three are strings, so a mix-up would go unnoticed.
    zrSFJava.call("sendEmailAndAssetPic", {subject, text, asset});
}

void SystemFunctionManager::sendEmailAndFilePic(const std::string& subject, const std::string& text,
                                                const std::string& path)
{
    zrSFJava.call("sendEmailAndFilePic", {subject, text, path});
}

void SystemFunctionManager::callAndLog(const char* operation, JavaPeer::Texts arguments)
{
    // While unbound, the peer logs the failure itself, so the trace is left out.
    if (zrSFJava.isBound())
        logBridge(engine::format("%s %s", "jni/utils/ZR_SystemFunction_Android", operation));
    zrSFJava.call(operation, arguments);
}
