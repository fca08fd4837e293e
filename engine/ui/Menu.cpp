#include "engine/ui/Menu.h"

namespace engine {

bool Menu::init()
{
    listenToTouches({
        .swallows = true,
        .began = [this](const Touch& touch) { return pressBegan(touch); },
        .moved = [this](const Touch& touch) { pressMoved(touch); },
        .ended = [this](const Touch&) { pressEnded(); },
        .cancelled = [this](const Touch&) { pressCancelled(); },
    });
    return true;
}

void Menu::alignInRow(float gap)
{
    float width = -gap;
    for (const Ref<Node>& child : children())
        width += child->boundingBox().width + gap;
    float left = -width / 2;
    for (const Ref<Node>& child : children()) {
        const float childWidth = child->boundingBox().width;
        child->setPosition({left + childWidth * child->anchor().x, 0});
        left += childWidth + gap;
    }
}

bool Menu::pressBegan(const Touch& touch)
{
    const auto item = itemAt(touch.location);
    setPressedItem(item);
    tracking_ = item != nullptr;
    return tracking_;
}

void Menu::pressMoved(const Touch& touch)
{
    if (tracking_)
        setPressedItem(itemAt(touch.location));
}

void Menu::pressEnded()
{
    const auto item = pressedItem_.lock();
    pressCancelled();
    if (item && item->parent() == this && item->isVisibleWithAncestors() && enabled_)
        item->activate();
}

void Menu::pressCancelled()
{
    setPressedItem(nullptr);
    tracking_ = false;
}

Ref<MenuItem> Menu::itemAt(Vec2 worldPoint) const
{
    if (!enabled_ || !isVisibleWithAncestors())
        return nullptr;
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        auto item = std::dynamic_pointer_cast<MenuItem>(*child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint))
            return item;
    }
    return nullptr;
}

void Menu::setPressedItem(const Ref<MenuItem>& item)
{
    if (const auto previous = pressedItem_.lock())
        previous->setPressed(false);
    pressedItem_ = item;
    if (item)
        item->setPressed(true);
}

} // namespace engine
