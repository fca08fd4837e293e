#pragma once

#include <map>
#include <string>

/// The kinds of full-screen ad, as the Java side numbers them.
struct AdType {
    enum : int { Interstitial, CrossPromotion };
};

/// Hears, on the GL thread, what the Java side reports of its ads. "Interstitial" stands for both
/// kinds of full-screen ad.
class ZRAdsDelegate {
public:
    virtual void onBannerLoadSuccessfully() {}
    virtual void onBannerLoadFailed(int /*error*/) {}
    virtual void onBannerClicked() {}
    virtual void onBannerDismissed() {}
    virtual void onInterstitialAdLoaded(int /*adType*/) {}
    virtual void onInterstitialAdFailed(int /*error*/, int /*adType*/) {}
    virtual void onInterstitialShown(int /*adType*/) {}
    virtual void onInterstitialDismissed(int /*adType*/) {}

protected:
    ~ZRAdsDelegate() = default;
};

// After the delegate, the whole game hears each report as an event.

inline constexpr const char* kAdNotifyBannerLoadSuccessful = "kAdNotifyBannerLoadSuccessful";
inline constexpr const char* kAdNotifyBannerLoadFailed = "kAdNotifyBannerLoadFailed";
inline constexpr const char* kAdNotifyBannerClicked = "kAdNotifyBannerClicked";
inline constexpr const char* kAdNotifyBannerDismissed = "kAdNotifyBannerDismissed";
inline constexpr const char* kAdNotifyInterstitialLoadSuccessful = "kAdNotifyInterstitialLoadSuccessful";
inline constexpr const char* kAdNotifyInterstitialLoadFailed = "kAdNotifyInterstitialLoadFailed";
inline constexpr const char* kAdNotifyInterstitialShown = "kAdNotifyInterstitialShown";
inline constexpr const char* kAdNotifyInterstitialDismissed = "kAdNotifyInterstitialDismissed";

/// The data of the interstitial events: the one entry "adType". The banner events have none.
using AdEventData = std::map<std::string, int>;
