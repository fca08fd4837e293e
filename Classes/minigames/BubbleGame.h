#pragma once

#include "Classes/BaseScene.h"
#include "Classes/minigames/CollectingGame.h"

/// The balloon game: balloons rise from behind a fence, and a tap pops one. Beside the bomb there is a
/// balloon of gas, which freezes the game for a moment.
class BubbleGame : public CollectingGame {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneAround<BubbleGame>(); }
    bool init();

    void onTouchDown(ToolSprite& balloon, const engine::Touch& touch) override;

private:
    static constexpr auto bubblePos = kBlastsAroundCentre;

    void initUI();
    void createBubble() override;
    /// Freezes the game for the bomb or for the gas.
    void stopBubble(int kind);
    void gasAction();

    engine::Ref<engine::Sprite> fence;
    int lastDraw = 0;
    engine::Vec2 lastTapPos{0, 0};
};
