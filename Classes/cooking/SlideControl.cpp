/*
 * Turns a push on the knob into one full slide: arm() allows it, onToolMoved() waits for a strong
 * enough push, and slide() runs the knob to the other end and calls the two steps given to arm().
 */
#include "Classes/cooking/SlideControl.h"

#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.5f;

/// A push is one move of more than this many points...
constexpr float kFlickDown = 4;
constexpr float kFlickUp = 2;
/// ...or a careful drag that has come this far.
constexpr float kSlowPush = 30;

} // namespace

bool SlideControl::init(const std::string& path, ToolSpriteDelegate* receiver, int tag, float slotLength)
{
    CookingTool::init(path, receiver, tag);
    travel = slotLength;
    setAnchor({0.44f, 0.79f});
    setIsMove(false);
    setUsable(true);
    return true;
}

void SlideControl::arm(Step whenStarted, Step whenEnded)
{
    started = std::move(whenStarted);
    ended = std::move(whenEnded);
    slideArmed = true;
    setUsable(true);
}

void SlideControl::onToolMoved(const ToolSprite& tool, const Touch& touch)
{
    logDebug("%f", touch.delta().y);
    if (&tool == this && slideArmed && isPushedBy(touch)) {
        logDebug("%f", touch.delta().y);
        slide();
    }
}

bool SlideControl::isPushedBy(const Touch& touch) const
{
    const float step = touch.delta().y;
    const float way = touch.location.y - touch.startLocation.y;
    // On the way down a single move of -5 is enough, while moves of -1 count once the finger is
    // more than 30 points below its start.
    return slideDown ? step < -kFlickDown || way < -kSlowPush : step > kFlickUp || way > kSlowPush;
}

void SlideControl::slide()
{
    // Disarmed before anything else, so that further moves of the same drag can't start a second
    // slide.
    disarm();
    setUsable(false);
    ActionUtils::moveBy(*this, {0, slideDown ? -travel : travel}, kSlideSeconds, ended);
    // Turned round before started() runs, so that a slide armed from there already goes the other
    // way.
    slideDown = !slideDown;
    if (started)
        started();
}
