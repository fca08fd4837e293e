#pragma once

#include "Classes/cooking/OneByOneStep.h"

/// The grill: each sausage goes on the grate, and the cover over it, before the switch works.
class MakeHotDogLayer_2 : public OneByOneStep {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init();

    void onTouchMoveInRect(ToolSprite& tool, const engine::Touch& touch, const engine::Rect& area,
                           int index) override;

private:
    void initUI();
    void MaterialComing1() override;
    void showHand1() override;
    void putIn(CookingTool& sausage) override;
    void showHand3();
    void putCoverOn();
    void showPlate() override;
    void onPlateArrived() override { showHand4(); }
    void showHand4();
    void enterFreshStep() override;

    engine::Ref<engine::Sprite> grillFront;
    engine::Ref<CookingTool> cover;
    engine::Vec2 coverHome{0, 0};
};
