#pragma once

#include "Classes/BaseScene.h"
#include "Classes/minigames/CollectingGame.h"

/// The market game: goods fall from above, and the player drags a cart from side to side to catch them.
class MarketGame : public CollectingGame {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneAround<MarketGame>(); }
    bool init();

    void onTouchDown(ToolSprite& sprite, const engine::Touch& touch) override;
    void onTouchMove(ToolSprite& sprite, const engine::Touch& touch) override;
    void onCrash(ToolSprite& item) override;

private:
    static constexpr auto marketPos = kBlastsAroundCentre;

    void initUI();
    void onTransitionFinished() override { showHand(); }
    void showHand();
    void createBubble() override;
    void showInCart(const ToolSprite& item);
    void stopBubble();
    void resumeSpawning() override;

    engine::Ref<ToolSprite> cart;
    engine::Ref<engine::Sprite> hand;
};
