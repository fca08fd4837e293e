#pragma once

#include "Classes/Depends/platform/ZRAds.h"
#include "engine/scene/Layer.h"

#include <cstdint>

/// Swallows every touch while it asks for a full-screen ad and waits: until the ad has been dismissed,
/// has failed, or has not come in time. Then it removes itself and calls loadingDoneCallback.
/// There is one at a time, and it does not outlast its scene's stay on the stage.
class AdLoadingLayerBase : public engine::Layer, public ZRAdsDelegate {
public:
    /// On the next frame adds a T to `parent`, by default the running scene; a layer that is there already
    /// starts its wait afresh instead. Does nothing while an ad covers the game.
    template <class T>
    static void showLoading(bool crossPromo, engine::Node* parent = nullptr, int zOrder = 0)
    {
        beginWait(engine::create<T>, crossPromo, parent, zOrder);
    }

    /// Whether a layer is up, or will be on the next frame.
    static bool isWaiting();

    /// Set it right after showLoading(). It is called once at most: a layer that loses its scene drops it.
    static std::function<void()> loadingDoneCallback;

    ~AdLoadingLayerBase() override;
    bool init();

    void loadAd(bool crossPromo);
    void setSwallowTouch(bool swallows) { touchListener->swallows = swallows; }

    float getLoadingMaxTime() const { return loadingMaxTime; }
    void setLoadingMaxTime(float seconds) { loadingMaxTime = seconds; }
    float getLoadingMinTime() const { return loadingMinTime; }
    void setLoadingMinTime(float seconds) { loadingMinTime = seconds; }

    void onInterstitialAdLoaded(int type) override;
    void onInterstitialAdFailed(int error, int type) override;
    void onInterstitialShown(int type) override;
    void onInterstitialDismissed(int type) override;

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

    virtual void _timeCheckSchedule();
    virtual void _adLoadInTime() { closeOnceAdIsGone(); }
    virtual void _adLoadTimeOut() { closeOnceAdIsGone(); }
    virtual void _taskDone();

private:
    using Factory = std::function<engine::Ref<AdLoadingLayerBase>()>;

    static void beginWait(const Factory& makeLayer, bool crossPromo, engine::Node* parent, int zOrder);
    bool showAd();
    void closeOnceAdIsGone();
    void close();
    void retire();

    static AdLoadingLayerBase* s_currentInstance;
    /// The step that will bring up the layer, until it has run.
    static engine::ActionRef s_adShowAction;

    float loadingMaxTime = 5;
    float loadingMinTime = 0;
    engine::Ref<engine::TouchListener> touchListener;
    std::int64_t startTime = 0; ///< in whole seconds
    ZRAds ads;
    int adType = AdType::Interstitial;
    bool adShown = false;
    bool showOnLoad = false;
    bool closeOnDismiss = false;
    bool resultArrived = false;
};
