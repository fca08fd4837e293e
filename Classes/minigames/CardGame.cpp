/*
 * Hosts a CardLayer and answers its two callbacks: after a win or a loss it waits
 * kSecondsBeforeDialog, one second, and then opens the matching dialog, using a delayed action
 * that runs on this scene and not on the layer.
 */
#include "Classes/minigames/CardGame.h"

#include "Classes/Depends/kit/ActionUtils.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr float kSecondsBeforeDialog = 1.0f;

} // namespace

bool CardGame::init()
{
    if (!MiniGameScene::init())
        return false;
    initUI();
    return true;
}

void CardGame::initUI()
{
    cardLayer = addChild(create<CardLayer>(), 0);
    cardLayer->gameOverCallback = [this] {
        ActionUtils::delayTimeAction(*this, kSecondsBeforeDialog, [this] { winLayer = showWinDialog(); });
    };
    cardLayer->gameFailCallback = [this] {
        ActionUtils::delayTimeAction(*this, kSecondsBeforeDialog, [this] { gameFail(); });
    };
}

void CardGame::gameFail()
{
    logDebug("gameFail");
    showFailDialog({0, 0, 0, 160});
}

void CardGame::nextStep()
{
    logDebug("next");
    hideNextButton();
}
