#pragma once

#include "Classes/Depends/platform/ZRAdsDelegate.h"
#include "jni/utils/HeapSingleton.h"
#include "jni/utils/JavaPeer.h"

/// Calls the Java side's ads object, and passes its reports on: to the delegate, then as events.
class AndroidAdManager final : public ZRAdsDelegate, public HeapSingleton<AndroidAdManager> {
public:
    AndroidAdManager();

    bool init(JNIEnv* env, jobject javaAds) { return zrIABJava.bind(*env, javaAds); }
    /// Whoever registers clears this before it goes away.
    void setAdDelegate(ZRAdsDelegate* listener) { delegate = listener; }

    void requestAds() { zrIABJava.call("requestAds"); }
    void removeAds() { zrIABJava.call("removeAds"); }
    void preloadInterstitial() { zrIABJava.call("preloadInterstitial"); }
    void preloadCrosspromo() { zrIABJava.call("preloadCrosspromo"); }
    void preloadAllInterstitial() { zrIABJava.call("preloadAllInterstitial"); }
    bool showInterstitial() { return zrIABJava.askBool("showInterstitial").value_or(false); }
    bool showCrosspromo() { return zrIABJava.askBool("showCrosspromo").value_or(false); }
    bool getIsInterstitialShowing()
    {
        return zrIABJava.askBool("MethodIsInterstitialAdShowing").value_or(false);
    }

    void onBannerLoadSuccessfully() override;
    void onBannerLoadFailed(int error) override;
    void onBannerClicked() override;
    void onBannerDismissed() override;
    void onInterstitialAdLoaded(int adType) override;
    void onInterstitialAdFailed(int error, int adType) override;
    void onInterstitialShown(int adType) override;
    void onInterstitialDismissed(int adType) override;

private:
    ZRAdsDelegate* delegate = nullptr;
    JavaPeer zrIABJava;
};
