#pragma once

#include "Classes/Depends/SingleTon.h"

#include <string>
#include <vector>

struct TaskItemInfo {
    std::string category;
    int index;
};

/// Knows which hot dog types and decorations are locked until a mini game is won, and unlocks them.
/// The state lives in the key-value store.
class TaskItemController : public SingleTon<TaskItemController> {
public:
    TaskItemController();

    bool isItemNeedTask(const std::string& category, int index) const;
    /// Also true for an item that was never locked.
    bool isItemTaskUnLocked(const std::string& category, int index) const;
    bool isFreeItem(const std::string& category, int index) const;

    void unlockAllTaskItemForCategory(const std::string& category);
    /// The same, but it reaches the disk only with the store's next flush. False for an unknown category.
    bool unlockWithoutFlush(const std::string& category);
    bool isAllTaskItemUnlockForCategory(const std::string& category) const;
    bool isAllTaskItemUnlockForCategory(int position) const;
    bool isAllTaskItemUnlock() const;

private:
    std::vector<TaskItemInfo> lockedAtLaunch;
};
