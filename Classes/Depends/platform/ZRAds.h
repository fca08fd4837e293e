#pragma once

#include "Classes/Depends/platform/ZRAdsDelegate.h"

/// The game's way to the ads of the Java side. Make one on the stack wherever it is needed.
class ZRAds {
public:
    virtual ~ZRAds() = default;

    /// Show and hide the banner.
    void requestAds();
    void removeAds();
    /// Hides the banner until resumeBannerAd(), which brings back what was last asked for.
    void pauseBannerAd();
    void resumeBannerAd();
    float getBannerHeight();

    void preloadInterstitial();
    void preloadCrosspromo();
    void preloadAllInterstitial();
    /// False when no ad is ready. What becomes of it is reported later.
    bool showInterstitial();
    bool showCrosspromo();
    /// Whether a full-screen ad of either kind covers the game.
    bool getIsInterstitialShowing();

    /// There is one delegate for the whole game; it clears this before it goes away.
    void setAdsDelegate(ZRAdsDelegate* delegate);
    void destroy();
};

/// Before the screen's density is taken into account.
constexpr float bannerHeight(bool onTablet)
{
    return onTablet ? 90 : 50;
}
