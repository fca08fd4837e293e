#pragma once

#include "Classes/cooking/SlideControl.h"
#include "Classes/cooking/TimedStep.h"

/// Toasting: the bun goes into the toaster, browns between a slide of the lever down and one up, and
/// comes back onto its plate.
class MakeBreadLayer1 : public TimedStep {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init();

    void onTouchDown(ToolSprite& tool, const engine::Touch& touch) override;
    void onTouchMove(ToolSprite& tool, const engine::Touch& touch) override;
    void onTouchMoveInRect(ToolSprite& tool, const engine::Touch& touch, const engine::Rect& area,
                           int index) override;
    void onTouchUp(ToolSprite& tool, const engine::Touch& touch) override;

    /// The plate moves with the bun and the lever here, so these two have nothing to do.
    static void showPlate() {}
    static void hidePlate() {}

private:
    void initUI();
    void MaterialComing1() override;
    void MaterialComing2();
    void MaterialComing3() { MaterialComing4(); }
    void MaterialComing4() { showHand1(); }
    void showHand1();
    void putIn();
    void onLanded();
    void showHand2(float dy);
    void startToasting();
    void onFoodDone() override;
    void onFoodBurnt() override;
    void switchOff();
    void endToasting();
    void showHand3();
    void serve();
    void enterFreshStep() override;
    void enterNextScreen() override;

    engine::Ref<engine::Sprite> toaster;
    engine::Ref<engine::Sprite> toasterFront;
    engine::Ref<engine::Sprite> plate;
    engine::Ref<SlideControl> lever;
    engine::Ref<CookingTool> bun;
    bool toasted = false;
};
