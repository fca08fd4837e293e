#pragma once

#include "Classes/cooking/TimedStep.h"

#include <array>

/// The stove: once it is lit, the tongs take each sausage from the tray to the pan, and from there to
/// the plate. Switching it off ends the step.
class MakeHotDogLayer_4 : public TimedStep {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init();

    void onTouchDown(ToolSprite& tool, const engine::Touch& touch) override;
    void onTouchMoveInRect(ToolSprite& tool, const engine::Touch& touch, const engine::Rect& area,
                           int index) override;

private:
    static constexpr int kSausageCount = 3;

    void initUI();
    void addStove();
    void addPlatesAndTongs();
    void MaterialComing1() override;
    void aimTongs();
    void MaterialComing2();
    static void MaterialComing3() {}
    void showHand1();
    void switchOn();
    void panAction();
    void panAction2();
    void MaterialComing4();
    void showHand2();
    void pickUp();
    void putIn();
    void onFoodDone() override { showHand3(); }
    void onFoodBurnt() override;
    void showHand3();
    void takeOut();
    void showPlate();
    void deliver();
    void hidePlate();
    void endTurn();
    void showHand4() { pointAtButton(); }
    void switchOff();

    void pointAtButton();
    void showTongsHand(engine::Vec2 target, Step then);
    void closeTongsOn(const std::string& sausagePicture);
    void emptyTongs();
    void enterFreshStep() override;
    void enterNextScreen() override;

    engine::Ref<engine::Sprite> machine;
    engine::Ref<engine::Sprite> tray;
    engine::Ref<engine::Sprite> plate;
    engine::Ref<engine::Sprite> pan;
    std::array<engine::Ref<engine::Sprite>, kSausageCount> sausages;
    engine::Ref<CookingTool> tongs;
    engine::Ref<CookingTool> stoveButton;
    engine::Rect panArea;
    engine::Rect plateArea;
    bool tongsEmpty = true;
    bool panArmed = false;
    bool cookedReady = false;
    bool plateReady = false;
    /// The next press on the button lights the stove.
    bool stoveOff = true;
    int deliveredCount = 0;
    int panCount = 0;
};
