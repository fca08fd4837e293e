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
    const std::string category = itemSelect.at(gift);
    TaskItemController::getInstance()->unlockAllTaskItemForCategory(category);
    if (category == "sidedishes") // Cheese has no gift of its own.
        TaskItemController::getInstance()->unlockAllTaskItemForCategory("cheese");

    // Last, so that a game that is killed on the way still offers the gift whose items are locked.
    store().setBool(category, true);
    store().flush();
}
