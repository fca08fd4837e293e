#pragma once

#include "Classes/cooking/CookingStep.h"

/// Cutting: the knife opens the bun, and the sausage goes in. Nothing can go wrong.
class MakeBreadLayer2 : public CookingStep {
public:
    static engine::Ref<engine::Scene> createScene();
    bool init();

    void onTouchMoveInRect(ToolSprite& tool, const engine::Touch& touch, const engine::Rect& area,
                           int index) override;

private:
    void initUI();
    void MaterialComing1() override;
    void MaterialComing2();
    void MaterialComing3();
    void MaterialComing4();
    void showHand1();
    void cut();
    void endCut();
    void showHand2();
    void fill();
    /// After the wait a finger comes down from that point and shows the way to the bun; only then can
    /// the tool be used.
    void showFinger(CookingTool& tool, engine::Vec2 start, float wait);
    void enterNextScreen() override;

    engine::Ref<engine::Sprite> board;
    engine::Ref<engine::Sprite> plate;
    engine::Ref<engine::Sprite> bun;
    engine::Ref<CookingTool> knife;
    engine::Ref<CookingTool> sausage;
};
