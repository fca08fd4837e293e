#pragma once

#include "Classes/cooking/OneByOneStep.h"

/// The hot dog machine: each sausage turns on its rollers.
class MakeHotDogLayer_1 : public OneByOneStep {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init();

private:
    void showHand1() override;
    void putIn(CookingTool& sausage) override;
    void onSwitchedOn() override;
    void onSwitchedOff(CookingTool& sausage) override;
    void onPlateArrived() override { showHand3(); }
    void showHand3();
    void enterFreshStep() override;
};
