/*
 * Offers three games as pulsing icons and starts the one that is touched. Each icon's tag is used
 * for its picture, its place, its rhythm and finally the choice, so the tags in kIconTags tie
 * initUI(), onEnterStage() and onTouchDown() together. The choice travels in two globals, which
 * are cleared when the transition has finished.
 */
#include "Classes/minigames/SelectMiniGame.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/AudioHelp.h"
#include "Classes/Depends/kit/Effects.h"
#include "Classes/Depends/kit/ToolSprite.h"
#include "Classes/minigames/MiniGameChoice.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

/// An icon's tag is the number of its MiniGame.
constexpr std::array kIconTags{1, 2, 3};

} // namespace

bool SelectMiniGame::init()
{
    if (!MiniGamePicker::init())
        return false;
    initData();
    initUI();
    return true;
}

void SelectMiniGame::initUI()
{
    addBackground("images/minigames/minigame card/chooseagame_bg.png");
    addButtons();
    placeHomeButton(110);
    for (const int tag : kIconTags) {
        const auto icon = makeTool(format("images/minigames/minigame card/game%d.png", tag), this, tag);
        // Tag 2 is in the middle, so the tags 1, 2 and 3 give x 180, 480 and 780.
        addToContentLayer(placed(icon, {480 + 300 * (tag - 2), 320}), 5);
    }
    addTitle(*contentLayer, "images/gift/font.png");
}

void SelectMiniGame::onEnterStage()
{
    MiniGamePicker::onEnterStage();
    for (const int tag : kIconTags) {
        // The icons are looked up by tag in contentLayer, where initUI() must have put them. The
        // delay is part of the repeated sequence, so a round takes 2.5, 3 or 3.5 seconds and the
        // icons keep drifting out of step.
        contentLayer->childByTag(tag)->run(forever(
            sequence(delay(0.5f * static_cast<float>(tag)), scaleTo(1.0f, 1.1f), scaleTo(1.0f, 0.9f))));
    }
}

void SelectMiniGame::onTransitionFinished()
{
    MiniGame_Num = MiniGame_Num_1 = kNoMiniGame;
}

void SelectMiniGame::onLeaveStage()
{
    AudioHelp::getInstance()->restartBackgroundMusic("gameBg.mp3");
}

void SelectMiniGame::onTouchDown(ToolSprite& icon, const Touch&)
{
    AudioHelp::getInstance()->playEffect("tapok.mp3");
    // kFreePlay says that no gift is at stake, which WinLayer::goOn() later uses to come back to
    // this menu; the game itself goes into MiniGame_Num_1. Both must be set before the game is
    // entered.
    MiniGame_Num = kFreePlay;
    MiniGame_Num_1 = icon.tag();
    enterChosenMiniGame();
}

void SelectMiniGame::showParticle()
{
    celebrate(*this);
    scheduleOnce(&SelectMiniGame::startGame, 3.0f);
}
