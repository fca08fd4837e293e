/*
 * Shows the default background with a jumping next button that leads to the grill.
 */
#include "Classes/StepLayer.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/SceneManager.h"
#include "engine/core/Log.h"

using namespace engine;

bool StepLayer::init()
{
    if (!GameBaseScene::init())
        return false;
    initUI();
    return true;
}

void StepLayer::initUI()
{
    background = addToBGLayer(placed(makeSprite("images/bg/default_bg.png"), {480, 320}));
    showNextButton(true);
}

void StepLayer::nextStep()
{
    logDebug("next");
    // Switched off before the scene change, so that a second tap during the fade cannot request it
    // again.
    hideNextButton();
    SceneManager::getInstance()->enterMakeHotDao(MachineType::GRILL);
}
