#include "Classes/minigames/FailLayer.h"

#include "Classes/Depends/TaskItemController.h"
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
    // After a replay for the last gift, the gift screen would be empty.
    if (MiniGame_Num == kFreePlay || TaskItemController::getInstance()->isAllTaskItemUnlock())
        SceneManager::getInstance()->enterSelectMiniGameScene(true);
    else
        SceneManager::getInstance()->enterSelectGifiScene(true);
}
