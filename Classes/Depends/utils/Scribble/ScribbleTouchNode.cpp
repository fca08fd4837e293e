/*
 * Turns touches into paint and tells a delegate about them. init() registers handlers that call
 * the virtual touch methods, so a derived class can replace each step. The enabled flag is tested
 * only when a touch begins.
 */
#include "Classes/Depends/utils/Scribble/ScribbleTouchNode.h"

#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = 1;
constexpr int kReleasesPerCheck = 8;
constexpr float kLittleLeft = 0.21f;

} // namespace

bool ScribbleTouchNode::init(Size size)
{
    if (!CoverageNode::init(size))
        return false;
    TouchListener handlers{
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved = [this](const Touch& touch) { touchMoved(touch); },
        .ended = [this](const Touch& touch) { touchEnded(touch); },
    };
    listener = input().listenAtFixedPriority(*this, kTouchPriority, std::move(handlers));
    return true;
}

bool ScribbleTouchNode::touchBegan(const Touch& touch)
{
    if (!enabled)
        return false;
    logDebug("touch");
    paint(touch.location);
    if (delegate)
        delegate->onScribbleTouchBegan(touch);
    return true;
}

void ScribbleTouchNode::touchMoved(const Touch& touch)
{
    if (!paintsOnMove)
        return;
    // Runs from the new point back to the old one: the line stops short of its end, which the
    // previous event has already painted.
    paint(touch.location, touch.previousLocation);
    if (delegate)
        delegate->onScribbleTouchMoved(touch);
}

void ScribbleTouchNode::touchEnded(const Touch& touch)
{
    ++releaseCount;
    if (delegate)
        delegate->onScribbleTouchEnded(touch);
    // The count starts at 1, so the first check falls on the seventh release and later ones on
    // every eighth. getPecent() stands last because it is slow.
    if (delegate && releaseCount % kReleasesPerCheck == 0 && getPecent() < kLittleLeft)
        delegate->onScribbleTouchOver();
}
