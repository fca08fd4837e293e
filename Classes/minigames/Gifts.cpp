#include "Classes/minigames/Gifts.h"

#include "Classes/Depends/TaskItemController.h"
#include "Classes/minigames/MiniGameChoice.h"
#include "engine/storage/KeyValueStore.h"

using namespace engine;

bool isGiftWon(int gift)
{
    return store().getBool(itemSelect.at(gift));
}

void recordGiftWon(int gift)
{
    // All in one write, so that a game that is killed on the way has won the whole gift or none of it.
    const std::string category = itemSelect.at(gift);
    store().setBool(category, true);
    if (category == "sidedishes") // Cheese has no gift of its own.
        TaskItemController::getInstance()->unlockWithoutFlush("cheese");
    TaskItemController::getInstance()->unlockAllTaskItemForCategory(category);
}
