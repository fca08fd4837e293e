#pragma once

#include "Classes/BaseScene.h"
#include "Classes/ChoiceLayer.h"
#include "Classes/Depends/kit/XDGridView.h"
#include "Classes/Depends/kit/XSSimpleAdapter.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Button.h"

/// The first screen of a game: the player picks a hot dog type from a strip, and goes on to the machines.
class SelectLayer : public ChoiceLayer {
public:
    bool init();

private:
    void initData();
    void initUI();
    void addStrip();
    void onEnterStage() override;
    void onTransitionFinished() override;

    void chooseAction();
    void fontAction();
    void titleAction();

    void typeItemClick(engine::MenuItem& item, int index);
    void refuseLockedType();
    void choose(engine::MenuItem& item, int index);
    static void touchEvent(engine::Button& sender, engine::TouchPhase phase);

    engine::Ref<engine::Sprite> titleBanner;
    XSSimpleAdapter::Sprites typePictures;
    engine::Ref<XDGridView> grid;
    engine::Ref<XSSimpleAdapter> gridAdapter;
    engine::Ref<engine::MenuItem> selectedItem;
    engine::Ref<engine::Button> nextButton;
    int selectedIndex = -1;
    engine::Ref<engine::ParticleSystem> chooseParticle;
    /// The name label that popped in last.
    int fontIndex = -1;
};

using SelectScene = SceneOf<SelectLayer>;
