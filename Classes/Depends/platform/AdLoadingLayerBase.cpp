#include "Classes/Depends/platform/AdLoadingLayerBase.h"

#include "engine/Engine.h"

using namespace engine;

std::function<void()> AdLoadingLayerBase::loadingDoneCallback;
AdLoadingLayerBase* AdLoadingLayerBase::s_currentInstance = nullptr;
ActionRef AdLoadingLayerBase::s_adShowAction;

void AdLoadingLayerBase::beginWait(const Factory& makeLayer, bool crossPromo, Node* parent, int zOrder)
{
    if (!director().runningScene() || ZRAds().getIsInterstitialShowing())
        return;
    // An earlier step went with its scene before it could run. Its callback is not meant for this wait.
    if (s_adShowAction && !isWaiting())
        loadingDoneCallback = nullptr;

    s_adShowAction = call([=, chosen = WeakRef<Node>(parent ? refTo(*parent) : nullptr)] {
        s_adShowAction = nullptr;
        if (!s_currentInstance)
            (chosen.expired() ? director().runningScene() : chosen.lock().get())
                ->addChild(makeLayer(), zOrder);
        if (s_currentInstance)
            s_currentInstance->loadAd(crossPromo);
    });
    director().runningScene()->run(s_adShowAction);
}

bool AdLoadingLayerBase::isWaiting()
{
    return s_currentInstance || (s_adShowAction && s_adShowAction->isRunning());
}

AdLoadingLayerBase::~AdLoadingLayerBase()
{
    retire();
}

bool AdLoadingLayerBase::init()
{
    s_currentInstance = this;
    touchListener = listenToTouches({.swallows = true, .began = [](const Touch&) { return true; }});
    return true;
}

void AdLoadingLayerBase::onEnterStage()
{
    schedule(&AdLoadingLayerBase::_timeCheckSchedule);
    s_currentInstance = this;
}

void AdLoadingLayerBase::onLeaveStage()
{
    retire();
    // Left in a covered scene, the layer could not close, and would greet the player on the way back.
    removeFromParent();
}

/// Lets go of what all layers share. A removed layer lives on until the frame ends, and by then those
/// things may belong to the next wait.
void AdLoadingLayerBase::retire()
{
    if (s_currentInstance != this)
        return;
    s_currentInstance = nullptr;
    ads.setAdsDelegate(nullptr);
    loadingDoneCallback = nullptr;
    if (const ActionRef pending = std::exchange(s_adShowAction, nullptr))
        pending->stop();
}

void AdLoadingLayerBase::loadAd(bool crossPromo)
{
    adType = crossPromo ? AdType::CrossPromotion : AdType::Interstitial;
    showOnLoad = adShown = closeOnDismiss = resultArrived = false;
    startTime = secondsOfDay();
    ads.setAdsDelegate(this);
    if (!isOnStage())
        return;
    schedule(&AdLoadingLayerBase::_timeCheckSchedule);
    showOnLoad = !showAd();
}

bool AdLoadingLayerBase::showAd()
{
    return adType == AdType::CrossPromotion ? ads.showCrosspromo() : ads.showInterstitial();
}

void AdLoadingLayerBase::onInterstitialAdLoaded(int type)
{
    if (showOnLoad && type == adType)
        showAd();
}

void AdLoadingLayerBase::onInterstitialAdFailed(int, int type)
{
    if (type == adType)
        resultArrived = true;
}

void AdLoadingLayerBase::onInterstitialShown(int type)
{
    if (type == adType)
        resultArrived = adShown = true;
}

void AdLoadingLayerBase::onInterstitialDismissed(int type)
{
    if (type == adType && closeOnDismiss) {
        _taskDone();
        return;
    }
    if (type == adType)
        adShown = false;
    _timeCheckSchedule();
}

void AdLoadingLayerBase::_timeCheckSchedule()
{
    const std::int64_t now = secondsOfDay();
    startTime = std::min(startTime, now); // A clock that is put back must not prolong the wait by as much.
    const auto elapsed = static_cast<float>(now - startTime);
    if (elapsed >= loadingMinTime && resultArrived)
        _adLoadInTime();
    else if (elapsed >= loadingMaxTime)
        _adLoadTimeOut();
}

void AdLoadingLayerBase::closeOnceAdIsGone()
{
    if (adShown)
        closeOnDismiss = true;
    else
        _taskDone();
}

void AdLoadingLayerBase::_taskDone()
{
    unschedule(&AdLoadingLayerBase::_timeCheckSchedule);
    run(call([this] { close(); }));
}

void AdLoadingLayerBase::close()
{
    // The layer goes first, so that the callback is free to start another wait.
    const auto done = std::exchange(loadingDoneCallback, nullptr);
    removeFromParent();
    if (done)
        done();
}
