/*
 * Answers lock questions by combining a fixed table of index ranges with one stored flag per item.
 * A category name leads to its range through rangeOf(), and range and index together form the key
 * of the flag. Indexes outside a known range are free, and names outside the table count as
 * needing no task.
 */
#include "Classes/Depends/TaskItemController.h"

#include "engine/core/Text.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace {

/// The task items of a category are those from `first` to `last`, both included.
struct TaskRange {
    const char* category;
    int first;
    int last;

    bool holds(int index) const { return index >= first && index <= last; }
    // Item 5 of cheese is stored as "cheese_5", so renaming a category would lose the unlocks
    // already saved.
    std::string keyOf(int index) const { return format("%s_%d", category, index); }

    bool isUnlocked() const
    {
        // An empty range skips the loop and counts as unlocked.
        for (int index = first; index <= last; ++index) {
            if (!store().getBool(keyOf(index)))
                return false;
        }
        return true;
    }
};

// The order matters, since a position can stand for a category: 0 is hotDog. The sauce range ends
// before it starts, so it holds no item.
constexpr std::array<TaskRange, 7> kTaskRanges{{
    {"hotDog", 2, 3},
    {"cheese", 5, 11},
    {"flags", 5, 11},
    {"sidedishes", 5, 11},
    {"toppings", 5, 11},
    {"vegetable", 5, 11},
    {"sauce", -1, -2},
}};

const TaskRange* rangeOf(const std::string& category)
{
    const auto* range = std::ranges::find(kTaskRanges, category, &TaskRange::category);
    // Null marks an unknown category, and callers test for it before using the range.
    return range == kTaskRanges.end() ? nullptr : range;
}

} // namespace

TaskItemController::TaskItemController()
{
    for (const TaskRange& range : kTaskRanges) {
        for (int index = range.first; index <= range.last; ++index) {
            if (!store().getBool(range.keyOf(index)))
                lockedAtLaunch.push_back({range.category, index});
        }
    }
}

bool TaskItemController::isItemNeedTask(const std::string& category, int index) const
{
    const TaskRange* range = rangeOf(category);
    return range && range->holds(index);
}

bool TaskItemController::isItemTaskUnLocked(const std::string& category, int index) const
{
    // The left side also guards the right: rangeOf() is dereferenced only after isItemNeedTask()
    // has found a range.
    return !isItemNeedTask(category, index) || store().getBool(rangeOf(category)->keyOf(index));
}

bool TaskItemController::isFreeItem(const std::string& category, int index) const
{
    const TaskRange* range = rangeOf(category);
    // Cheese 4 is free and cheese 5 is not; an unknown category gives false.
    return range && !range->holds(index);
}

void TaskItemController::unlockAllTaskItemForCategory(const std::string& category)
{
    // An unknown category changes nothing, so there is nothing to flush.
    if (unlockWithoutFlush(category))
        store().flush();
}

bool TaskItemController::unlockWithoutFlush(const std::string& category)
{
    const TaskRange* range = rangeOf(category);
    if (!range)
        return false;
    for (int index = range->first; index <= range->last; ++index)
        store().setBool(range->keyOf(index), true);
    // Reports that the category exists, even if its flags were already set or its range is empty.
    return true;
}

bool TaskItemController::isAllTaskItemUnlockForCategory(const std::string& category) const
{
    const TaskRange* range = rangeOf(category);
    return range && range->isUnlocked();
}

bool TaskItemController::isAllTaskItemUnlockForCategory(int position) const
{
    // The bounds are checked first, so a position such as -1 or 7 gives false and at() does not
    // throw.
    return position >= 0 && position < std::ssize(kTaskRanges) && kTaskRanges.at(position).isUnlocked();
}

bool TaskItemController::isAllTaskItemUnlock() const
{
    return std::ranges::all_of(kTaskRanges, &TaskRange::isUnlocked);
}
