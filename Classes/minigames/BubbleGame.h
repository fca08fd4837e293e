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
    void initUI();
    void createBubble() override;
    void gasAction(engine::Vec2 position);

    int lastDraw = 0;
};
