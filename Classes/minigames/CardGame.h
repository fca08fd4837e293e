#pragma once

#include "Classes/BaseScene.h"
#include "Classes/minigames/CardLayer.h"
#include "Classes/minigames/MiniGameScene.h"

/// The screen of the card game. A CardLayer plays the levels; this shows the dialog at their end.
class CardGame : public MiniGameScene {
public:
    static engine::Ref<engine::Scene> createScene() { return sceneAround<CardGame>(); }
    bool init();

    void nextStep() override;

private:
    void initUI();
    void gameFail();

    engine::Ref<CardLayer> cardLayer;
    engine::Ref<WinLayer> winLayer;
};
