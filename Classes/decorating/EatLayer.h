#pragma once

#include "Classes/BaseLayer.h"
#include "Classes/BaseScene.h"
#include "Classes/decorating/EatChallenge.h"
#include "Classes/decorating/PhotoPopUp.h"

/// The eating screen, pushed over the decorating screen. It lays the table and has the buttons; the food, the
/// drink, the challenge and the photo pop-up each look after themselves.
class EatLayer : public BaseLayer, public ScribbleTouchDelegate {
public:
    bool init();

    /// Brings in a hint hand, which crosses the screen once.
    void _showTip();
    virtual void showTip();
    static void onBtnCallBack(engine::Node&) {}

private:
    enum ButtonTag { kBack, kShare, kHome, kNext };

    void initUI();
    void initMenu();
    engine::Ref<engine::Button> addButton(const char* picture, ButtonTag tag);
    void onEnterStage() override;

    void onScribbleTouchBegan(const engine::Touch& touch) override;
    void onScribbleTouchOver() override { challenge->onFoodFinished(); }
    void onPhotoStateChanged(PhotoPopUp::State state);

    void touchEvent(engine::Button& sender, engine::TouchPhase phase);
    void goBack();
    void goOn();
    void onKeyReleasedCallBack(engine::KeyCode key) override;
    void onNegativeClick(DialogPurpose) override { dialogShowing = false; }
    void onPositiveClick(DialogPurpose purpose) override;

    engine::Ref<engine::Sprite> plate;
    /// Null without a side dish.
    engine::Ref<engine::Sprite> sidePlate;
    engine::Ref<EatableFood> food;
    engine::Ref<Drink> drink;
    engine::Ref<EatChallenge> challenge;
    engine::Ref<PhotoPopUp> photoPopUp;
    std::vector<engine::Ref<engine::Button>> buttons;
    engine::Ref<engine::Sprite> tapHint;
};

using EatScene = SceneOf<EatLayer>;
