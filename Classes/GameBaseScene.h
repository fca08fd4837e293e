#pragma once

#include "Classes/ScreenLayer.h"
#include "engine/core/EventBus.h"
#include "engine/ui/Button.h"

/// The base of the cooking steps and the mini games; a layer, despite its name. It has a next button,
/// offers to start over on Back, and holds the game still while a full-screen ad shows.
class GameBaseScene : public ScreenLayer {
public:
    bool init();

    template <class T>
    engine::Ref<T> addToBGLayer(engine::Ref<T> node, int zOrder = 0)
    {
        return backgroundLayer->addChild(std::move(node), zOrder);
    }

    void showNextButton(bool jump);
    void hideNextButton();
    /// Called by the next button.
    virtual void nextStep() {}

    void onNegativeClick(DialogPurpose purpose) override;
    void onPositiveClick(DialogPurpose purpose) override;
    virtual void showAdsLaod(const engine::Event& event);
    virtual void closeAdsLaod(const engine::Event& event);

protected:
    void onEnterStage() override;
    void onLeaveStage() override;

private:
    void initUI();
    void touchEvent(const engine::Button& sender, engine::TouchPhase phase);
    void onKeyReleasedCallBack(engine::KeyCode key) override;
    void onKeyBackDown();

    bool nextJumps = true;
    engine::Ref<engine::Button> nextButton;
    engine::Subscription adShown;
    engine::Subscription adDismissed;
};
