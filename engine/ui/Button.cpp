#include "engine/ui/Button.h"

namespace engine {
namespace {

constexpr float kPressedSwell = 0.04f;

} // namespace

bool Button::init(const std::string& path, Callback callback)
{
    setPicture(path);
    callback_ = std::move(callback);
    listenToTouches({
        .swallows = true,
        .began =
            [this](const Touch& touch) {
                if (!isHit(touch))
                    return false;
                report(TouchPhase::Began, true);
                return true;
            },
        .moved = [this](const Touch& touch) { report(TouchPhase::Moved, isHit(touch)); },
        .ended =
            [this](const Touch& touch) {
                report(isHit(touch) ? TouchPhase::Ended : TouchPhase::Cancelled, false);
            },
        .cancelled = [this](const Touch&) { report(TouchPhase::Cancelled, false); },
    });
    return true;
}

bool Button::isHit(const Touch& touch) const
{
    return enabled_ && isVisibleWithAncestors() && containsWorldPoint(touch.location);
}

void Button::report(TouchPhase phase, bool pressed)
{
    pressed_ = pressed;
    if (const Callback callback = callback_) // A copy, since it may replace itself.
        callback(*this, phase);
}

Quad Button::quad() const
{
    Quad look = Sprite::quad();
    if (!pressed_)
        return look;
    // It swells about its middle, whatever part of it holds the picture.
    const float grown = 1 + 2 * (zooms_ ? kPressedSwell : 0);
    const Vec2 middle = contentSize().toVec2() / 2.0f;
    const Vec2 corner = middle + (look.area.origin() - middle) * grown;
    look.area = {corner.x, corner.y, look.area.width * grown, look.area.height * grown};
    look.color = pressedShade(look.color);
    return look;
}

Color pressedShade(Color color)
{
    const auto darker = [](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * 5 / 6); };
    return {darker(color.r), darker(color.g), darker(color.b), color.a};
}

} // namespace engine
