/*
 * Passes ad requests on to AndroidAdManager and remembers whether the game wants a banner. That
 * wish is kept for the whole file and not in the object, because ZRAds objects are made afresh for
 * each use and a pause and its resume may come from different ones.
 */
#include "Classes/Depends/platform/ZRAds.h"

#include "jni/utils/AndroidAdManager.h"
#include "jni/utils/SystemFunctionManager.h"

namespace {

bool s_bannerRequested = false;

AndroidAdManager& manager()
{
    return *AndroidAdManager::getInstance();
}

} // namespace

void ZRAds::requestAds()
{
    manager().requestAds();
    s_bannerRequested = true;
}

void ZRAds::removeAds()
{
    manager().removeAds();
    s_bannerRequested = false;
}

void ZRAds::pauseBannerAd()
{
    // Unlike removeAds(), this leaves the flag alone, so that resumeBannerAd() can still tell what
    // was wanted.
    manager().removeAds();
}

void ZRAds::resumeBannerAd()
{
    s_bannerRequested ? requestAds() : removeAds();
}

float ZRAds::getBannerHeight()
{
    SystemFunctionManager& device = *SystemFunctionManager::getInstance();
    // A tablet with a density of 1.5 gives 90 * 1.5 = 135.
    return bannerHeight(device.isTabletAvailable()) * device.densityScale();
}

void ZRAds::preloadInterstitial()
{
    manager().preloadInterstitial();
}

void ZRAds::preloadCrosspromo()
{
    manager().preloadCrosspromo();
}

void ZRAds::preloadAllInterstitial()
{
    manager().preloadAllInterstitial();
}

bool ZRAds::showInterstitial()
{
    return manager().showInterstitial();
}

bool ZRAds::showCrosspromo()
{
    return manager().showCrosspromo();
}

bool ZRAds::getIsInterstitialShowing()
{
    return manager().getIsInterstitialShowing();
}

void ZRAds::setAdsDelegate(ZRAdsDelegate* delegate)
{
    manager().setAdDelegate(delegate);
}

void ZRAds::destroy()
{
    AndroidAdManager::destroy();
}
