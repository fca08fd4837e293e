#pragma once

#include "Classes/BaseScene.h"
#include "Classes/Depends/kit/ToolSprite.h"
#include "Classes/minigames/MiniGameChoice.h"
#include "Classes/minigames/MiniGamePicker.h"
#include "engine/ui/Menu.h"

/// The gift screen: one gift for each category that is still to be won. A tap shows what is in a gift;
/// a second one, or one on its speech bubble, starts the game that wins it.
class SelectGiftLayer : public MiniGamePicker {
public:
    bool init();

    void onTouchDown(ToolSprite& bubble, const engine::Touch& touch) override;
    void typeItemClick(int, engine::MenuItem&, int) {}

private:
    void initData() {}
    void initUI();
    void addGifts();
    void onEnterStage() override;
    void onTransitionFinished() override;
    void chooseAction() {}
    void onLeaveStage() override;
    void onBtnCallBack(engine::MenuItem& item);
    void showSpeechBubble(engine::MenuItem& item);
    void playForSelectedGift() const;

    engine::Ref<engine::Menu> giftMenu;
    engine::Ref<ToolSprite> speechBubble;
    int selectedGift = kNoMiniGame;
};

using SelectGiftScene = SceneOf<SelectGiftLayer>;
