/*
 * Turns one finger's touches and the key releases into listener calls. Beginning a touch offers it
 * to the listeners in order and keeps in claims_ those that took it; moving, ending and cancelling
 * reach these claims alone. Entries hold weak references, so a listener or node that has died in
 * the meantime is skipped at delivery. A handler may cancel the touch from inside its call, which
 * is why touch_ is looked at again afterwards.
 */
#include "engine/input/Input.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {
namespace {

// Needs a running scene: both callers have passed acceptsInput(), which is false on an empty
// stack.
std::vector<Ref<Node>> nodesTopmostFirst()
{
    std::vector<Ref<Node>> nodes;
    director().runningScene()->forEachInDrawingOrder([&](Node& node) { nodes.push_back(refTo(node)); });
    std::ranges::reverse(nodes);
    return nodes;
}

} // namespace

void Input::beginTouch(Vec2 location)
{
    if (touch_ || !director().acceptsInput())
        return;
    const Touch touch{location, location, location};
    // Set before the first handler runs, so that a handler that cancels finds a touch to end.
    touch_ = touch;
    for (const Entry& entry : listenersInOrder()) {
        const auto owner = entry.owner.lock();
        const auto listener = entry.listener.lock();
        if (!owner || !listener || !(entry.fixedPriority || owner->isOnStage()))
            continue;
        const bool claimed = listener->began && listener->began(touch);
        if (claimed && touch_)
            claims_.push_back(entry);
        else if (claimed) // The handler itself has cancelled the touch.
            deliver({entry}, &TouchListener::cancelled, touch);
        if (!touch_ || (claimed && listener->swallows))
            break;
    }
}

void Input::moveTouch(Vec2 location)
{
    if (!touch_ || location == touch_->location || !director().acceptsInput())
        return;
    touch_->previousLocation = std::exchange(touch_->location, location);
    // Walks a copy, since a handler that cancels empties claims_.
    for (const Entry& claim : std::vector(claims_)) {
        if (touch_) // A handler may cancel it.
            deliver({claim}, &TouchListener::moved, *touch_);
    }
}

void Input::endTouch()
{
    // A release in the frame that asked for another scene must not ask for a second one.
    finishTouch(director().acceptsInput() ? &TouchListener::ended : &TouchListener::cancelled);
}

void Input::cancelTouch()
{
    finishTouch(&TouchListener::cancelled);
}

void Input::finishTouch(Handler handler)
{
    // Touch and claims are both taken out before a handler runs, so a second end or cancel from
    // within one does nothing.
    if (const auto touch = std::exchange(touch_, std::nullopt))
        deliver(std::exchange(claims_, {}), handler, *touch);
}

void Input::deliver(const std::vector<Entry>& claims, Handler handler, Touch touch)
{
    for (const Entry& claim : claims) {
        const auto owner = claim.owner.lock();
        const auto listener = claim.listener.lock();
        if (owner && listener && (claim.fixedPriority || owner->isOnStage()) && *listener.*handler)
            (*listener.*handler)(touch);
    }
}

void Input::releaseKey(KeyCode key)
{
    if (!director().acceptsInput())
        return;
    // The list holds references, so handlers may change the tree; a node that an earlier one took
    // off the stage hears nothing.
    for (const Ref<Node>& node : nodesTopmostFirst()) {
        if (const auto listener = node->keyListener(); listener && node->isOnStage())
            listener(key);
    }
}

Ref<TouchListener> Input::listenAtFixedPriority(Node& owner, int priority, TouchListener listener)
{
    std::erase_if(fixedListeners_, [](const Entry& entry) { return entry.listener.expired(); });
    auto kept = std::make_shared<TouchListener>(std::move(listener));
    // Lower numbers come first, and equals keep their order: among 1, 5, 8 a new 5 goes between 5
    // and 8.
    const auto place =
        std::ranges::upper_bound(fixedListeners_, std::optional(priority), {}, &Entry::fixedPriority);
    fixedListeners_.insert(place, {refTo(owner), kept, priority});
    return kept;
}

std::vector<Input::Entry> Input::listenersInOrder() const
{
    std::vector<Entry> entries;
    for (const Ref<Node>& node : nodesTopmostFirst()) {
        for (const Ref<TouchListener>& listener : node->touchListeners())
            entries.push_back({node, listener, std::nullopt});
    }
    entries.insert(entries.end(), fixedListeners_.begin(), fixedListeners_.end());
    return entries;
}

} // namespace engine
