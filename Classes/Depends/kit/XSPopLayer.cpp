/*
 * Turns touches into events for two listeners, the detailed one first. A press is claimed only
 * inside the visible layer, and the later phases follow only for a claimed press. In dialog mode a
 * timer starts after the entering transition.
 */
#include "Classes/Depends/kit/XSPopLayer.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr float kDialogSeconds = 3.0f;

} // namespace

bool XSPopLayer::init(Color color)
{
    layerSize = view().visibleSize();
    setIgnoresAnchorForPosition(false);
    listenToTouches({
        .swallows = true,
        .began = [this](const Touch& touch) { return onPress(touch); },
        .moved = [this](const Touch& touch) { report(TouchEventType::MOVED, touch); },
        .ended = [this](const Touch& touch) { report(TouchEventType::ENDED, touch); },
        .cancelled = [this](const Touch& touch) { report(TouchEventType::CANCELLED, touch); },
    });
    return ColorLayer::init(color, layerSize);
}

void XSPopLayer::onTransitionFinished()
{
    // The layer is removed before DISMISSED is told, so the listener finds it already gone from
    // its parent.
    if (isDialog)
        run(sequence(delay(kDialogSeconds), removeSelf(), call([this] { tell(TouchEventType::DISMISSED); })));
}

bool XSPopLayer::onPress(const Touch& touch)
{
    if (!isAncestorsVisible(this))
        return false;
    // The bounding box is in the parent's coordinates, so the touch is converted to those.
    const bool inside = boundingBox().contains(parent()->toLocal(touch.location));
    // For a press outside, this BEGAN is all the detailed listener gets.
    if (detailedListener)
        detailedListener(*this, TouchEventType::BEGAN, touch);
    if (inside)
        tell(TouchEventType::BEGAN);
    return inside;
}

void XSPopLayer::report(TouchEventType type, const Touch& touch)
{
    if (detailedListener)
        detailedListener(*this, type, touch);
    tell(type);
}

void XSPopLayer::tell(TouchEventType type)
{
    if (listener)
        listener(*this, type);
}
