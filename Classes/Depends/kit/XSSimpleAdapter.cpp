/*
 * Brings the badge on a sprite up to date before the base wraps it in an item.
 */
#include "Classes/Depends/kit/XSSimpleAdapter.h"

#include "Classes/Depends/AdapterScreen.h"
#include "Classes/Depends/TaskItemController.h"

using namespace engine;

namespace {

constexpr int kBadgeTag = 100;

} // namespace

Ref<MenuItem> XSSimpleAdapter::makeItem(int index, const Ref<Sprite>& sprite)
{
    // Sprites outlast their items, so a badge from an earlier request would stay on after the
    // unlocking, or be doubled.
    if (const auto oldBadge = sprite->childByTag(kBadgeTag))
        oldBadge->removeFromParent();
    if (!TaskItemController::getInstance()->isItemTaskUnLocked(taskType.at(itemKind), index)) {
        const auto badge = at(makeSprite("images/select/btn_mission.png"), sprite->contentSize().centre());
        sprite->addChild(badge)->setTag(kBadgeTag);
    }
    return XSDecorationAdapter::makeItem(index, sprite);
}
