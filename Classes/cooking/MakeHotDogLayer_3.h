#pragma once

#include "Classes/cooking/SlideControl.h"
#include "Classes/cooking/TrayStep.h"

/// The oven: the three sausages go in one after the other, bake together between a slide of the switch
/// down and one up, and leave on the plate one at a time.
class MakeHotDogLayer_3 : public TrayStep {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init();

    void onTouchMove(ToolSprite& tool, const engine::Touch& touch) override;
    void onTouchMoveInRect(ToolSprite& tool, const engine::Touch& touch, const engine::Rect& area,
                           int index) override;

    /// Shows the way from the oven to the plate.
    void showHand3();

private:
    void initUI();
    void showHand1() override;
    void showHand2(float dy);
    void load(CookingTool& sausage);
    void onLanded();
    void startBaking();
    void onFoodDone() override;
    void onFoodBurnt() override;
    void switchOff();
    void endBaking();
    void showPlate();
    void deliver(CookingTool& sausage);
    void hidePlate();
    void onPlateGone();
    void enterFreshStep() override;

    engine::Ref<engine::Sprite> oven;
    engine::Ref<engine::Sprite> ovenFront;
    engine::Ref<SlideControl> slideSwitch;
    /// The sausage that went onto the plate last.
    engine::Ref<CookingTool> delivered;
    /// No sausage can go in: one is on its way, or the oven is full.
    bool busy = false;
    /// The plate stands ready.
    bool unloading = false;
};
