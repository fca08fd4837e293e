/*
 * Offers the app's system functions as plain C++ calls and hides the Java object behind them. Each
 * operation hands its name to the peer, and those with a result put a fallback in place of a
 * failed call, so callers need no error handling but learn of a failure from the log alone.
 */
#pragma once

#include "jni/utils/HeapSingleton.h"
#include "jni/utils/JavaPeer.h"

/// Calls the Java side's system-function object, one call for each operation.
class SystemFunctionManager : public HeapSingleton<SystemFunctionManager> {
public:
    SystemFunctionManager();

    bool init(JNIEnv* env, jobject javaFunctions);

    void sendEmail(const std::string& subject, const std::string& text);
    void sendEmailAndAssetPic(const std::string& subject, const std::string& text, const std::string& asset);
    void sendEmailAndFilePic(const std::string& subject, const std::string& text, const std::string& path);
    void popAlertDialog(const std::string& message) { zrSFJava.call("popAlertDialog", {message}); }
    void makeToast(const std::string& message) { zrSFJava.call("makeToast", {message}); }
    void showMoreGame() { zrSFJava.call("showMoreGame"); }
    void go2MarketDetail(const std::string& app) { zrSFJava.call("Go2MarketDetail", {app}); }
    void rating() { zrSFJava.call("rating"); }
    // Reaches the same Java method as rating(); just the name in the log differs.
    void rateUs() { zrSFJava.call("rateUs"); }
    void contactUs() { zrSFJava.call("ContactUs"); }
    void doBlurbix() { callAndLog("doBlurbix"); }
    void endSession() { callAndLog("endSession"); }
    void refreshDCIM(const std::string& path) { callAndLog("refreshDCIM", {path}); }

    // Empty for a null string and for a failed call alike.
    std::string getSdCardPath() { return zrSFJava.askText("getSdCardPath").value_or(""); }
    // Counts as online when Java gives no answer.
    bool checkNetworkAvailable() { return zrSFJava.askBool("checkNetworkAvailable").value_or(true); }
    bool isTabletAvailable() { return zrSFJava.askBool("isTabletAvailable").value_or(true); }
    // Zero means no answer, so check for it before dividing.
    float densityScale() { return zrSFJava.askFloat("densityScale").value_or(0); }

private:
    void callAndLog(const char* operation, JavaPeer::Texts arguments = {});

    JavaPeer zrSFJava;
};
