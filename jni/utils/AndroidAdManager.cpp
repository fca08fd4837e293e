#include "jni/utils/AndroidAdManager.h"

#include "engine/core/EventBus.h"

using namespace engine;

namespace {

constexpr JavaPeer::Method kMethods[] = {
    {"requestAds", "requestAds", "()V", "Method requestAds"},
    {"removeAds", "removeAds", "()V", "Method removeAds"},
    {"preloadCrosspromo", "preloadCrosspromo", "()V", "Method preloadCrosspromo"},
    {"preloadInterstitial", "preloadInterstitial", "()V", "Method preloadInterstitial"},
    {"preloadAllInterstitial", "preloadAllInterstitial", "()V", "Method preloadAllInterstitial"},
    {"showInterstitial", "showInterstitial", "()Z", "Method showInterstitial"},
    {"showCrosspromo", "showCrosspromo", "()Z", "Method showCrosspromo"},
    {"MethodIsInterstitialAdShowing", "isInterstitialAdShowing", "()Z",
     "Method MethodIsInterstitialAdShowing"},
};

AdEventData about(int adType)
{
    return {{"adType", adType}};
}

} // namespace

AndroidAdManager::AndroidAdManager()
    : zrIABJava({.manager = "ZRAds", .className = "ZRAds", .objectName = "zrIABJava", .methods = kMethods})
{}

void AndroidAdManager::onBannerLoadSuccessfully()
{
    if (delegate)
        delegate->onBannerLoadSuccessfully();
    events().post(kAdNotifyBannerLoadSuccessful);
}

void AndroidAdManager::onBannerLoadFailed(int error)
{
    if (delegate)
        delegate->onBannerLoadFailed(error);
    events().post(kAdNotifyBannerLoadFailed);
}

void AndroidAdManager::onBannerClicked()
{
    if (delegate)
        delegate->onBannerClicked();
    events().post(kAdNotifyBannerClicked);
}

void AndroidAdManager::onBannerDismissed()
{
    if (delegate)
        delegate->onBannerDismissed();
    events().post(kAdNotifyBannerDismissed);
}

void AndroidAdManager::onInterstitialAdLoaded(int adType)
{
    if (delegate)
        delegate->onInterstitialAdLoaded(adType);
    events().post(kAdNotifyInterstitialLoadSuccessful, about(adType));
}

void AndroidAdManager::onInterstitialAdFailed(int error, int adType)
{
    if (delegate)
        delegate->onInterstitialAdFailed(error, adType);
    events().post(kAdNotifyInterstitialLoadFailed, about(adType));
}

void AndroidAdManager::onInterstitialShown(int adType)
{
    if (delegate)
        delegate->onInterstitialShown(adType);
    events().post(kAdNotifyInterstitialShown, about(adType));
}

void AndroidAdManager::onInterstitialDismissed(int adType)
{
    if (delegate)
        delegate->onInterstitialDismissed(adType);
    events().post(kAdNotifyInterstitialDismissed, about(adType));
}
