/*
 * Opens a retry dialog on itself as soon as it is created: yes starts the same mini game again,
 * and no returns to the mini-game menu in free play or to the gift screen otherwise.
 */
#include "Classes/minigames/FailLayer.h"

#include "Classes/Depends/kit/Dialog.h"
#include "Classes/SceneManager.h"
#include "Classes/minigames/MiniGameChoice.h"

using namespace engine;

bool FailLayer::init(Color color)
{
    if (!XSPopLayer::init(color))
        return false;
    initUI();
    return true;
}

void FailLayer::initUI()
{
    Dialog::open(*this, "Do you want to try again?", DialogPurpose::Retry, this);
}

void FailLayer::onPositiveClick(DialogPurpose)
{
    enterChosenMiniGame();
}

void FailLayer::onNegativeClick(DialogPurpose)
{
    if (MiniGame_Num == kFreePlay)
        SceneManager::getInstance()->enterSelectMiniGameScene(true);
    else
        SceneManager::getInstance()->enterSelectGifiScene(true);
}
