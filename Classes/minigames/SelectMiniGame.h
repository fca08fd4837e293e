#pragma once

#include "Classes/BaseScene.h"
#include "Classes/minigames/MiniGamePicker.h"
#include "engine/ui/MenuItem.h"

/// The mini-game menu, which takes the gift screen's place once everything is unlocked: three games to
/// play for their own sake.
class SelectMiniGame : public MiniGamePicker {
public:
    bool init();

    void onTouchDown(ToolSprite& icon, const engine::Touch& touch) override;

    void showParticle();
    void startGame() {}
    void viewBgAction() {}
    void girdViewAction() {}
    void macAction() {}
    void typeItemClick(int, engine::MenuItem&, int) {}

private:
    void initData() {}
    void initUI();
    void onEnterStage() override;
    void onTransitionFinished() override;
    void onLeaveStage() override;
};

using SelectMiniGameScene = SceneOf<SelectMiniGame>;
