#include "Classes/Depends/platform/AdBreak.h"

#include "Classes/Depends/platform/AdsLoadingLayer.h"

void afterAd(FullScreenAd kind, std::function<void()> then)
{
    AdLoadingLayerBase::showLoading<AdsLoadingLayer>(kind == FullScreenAd::CrossPromotion);
    if (!then)
        return;
    // The caller has switched its buttons off by now: with no layer to close, it would wait for ever.
    if (AdLoadingLayerBase::isWaiting())
        AdLoadingLayerBase::loadingDoneCallback = std::move(then);
    else
        then();
}
