#pragma once

#include "Classes/GameBaseScene.h"

/// The smallest game step, to start a new one from: a background, and a next button that leads to the grill.
class StepLayer : public GameBaseScene {
public:
    bool init();
    void nextStep() override;

private:
    void initUI();

    engine::Ref<engine::Sprite> background;
};
