#pragma once

#include "Classes/BaseScene.h"
#include "Classes/ChoiceLayer.h"
#include "Classes/Depends/kit/ToolSprite.h"
#include "Classes/Depends/kit/XDGridView.h"
#include "Classes/Depends/kit/XSSimpleAdapter.h"
#include "engine/ui/Button.h"

/// The MachineType that the player chose last; -1 before the first game.
inline int Mac_Num = -1;

/// The second screen of a game: a panel with a strip of the four machines. A tap on one starts its step.
class SelectMacLayer : public ChoiceLayer, public ToolSpriteDelegate {
public:
    bool init();

    void onPositiveClick(DialogPurpose purpose) override;
    /// A festive way into the chosen machine's step.
    void showParticle();
    static void touchEvent(engine::Button&, engine::TouchPhase) {}

private:
    void initData();
    void initUI();
    engine::Ref<ToolSprite> addArrow(const char* picture, engine::Vec2 position, int tag);
    void addStrip();
    void onEnterStage() override;

    void viewBgAction();
    void girdViewAction();
    void finishPreview();

    void onTouchDown(ToolSprite& arrow, const engine::Touch& touch) override;
    void onTouchUp(ToolSprite& arrow, const engine::Touch& touch) override;
    void typeItemClick(engine::MenuItem& item, int index);
    void macAction();
    void startGame();

    XSSimpleAdapter::Sprites machinePictures;
    engine::Ref<XDGridView> grid;
    engine::Ref<XSSimpleAdapter> gridAdapter;
    engine::Ref<engine::Sprite> panel;
    engine::Ref<ToolSprite> arrowNext;
    engine::Ref<ToolSprite> arrowBack;
    bool machineChosen = false;
};

using SelectMacScene = SceneOf<SelectMacLayer>;
