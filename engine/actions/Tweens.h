#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/graphics/Texture.h"

// Actions that change one property of a node smoothly. Each starts from the value that it finds.

namespace engine {

using Progress = std::function<void(float)>;

/// `begin` looks at the node when the action starts, and returns what to do as it progresses.
TimedActionRef tween(float seconds, std::function<Progress(Node&)> begin);

TimedActionRef delay(float seconds);

/// Moves and jumps that run on one node at the same time add up.
TimedActionRef moveBy(float seconds, Vec2 offset);
TimedActionRef moveTo(float seconds, Vec2 position);
TimedActionRef jumpInPlace(float seconds, float height, int jumps);

TimedActionRef scaleTo(float seconds, float scale);
TimedActionRef scaleTo(float seconds, float scaleX, float scaleY);
TimedActionRef scaleBy(float seconds, float factor);

TimedActionRef rotateBy(float seconds, float degrees);
/// Takes the shorter way round.
TimedActionRef rotateTo(float seconds, float degrees);

/// Turns the node about its upright axis, in perspective, as a camera that orbits it would see it.
TimedActionRef orbit(float seconds, float fromDegrees, float byDegrees);

TimedActionRef fadeTo(float seconds, std::uint8_t opacity);
/// Starts from fully transparent.
TimedActionRef fadeIn(float seconds);
TimedActionRef fadeOut(float seconds);

/// Shows an animation's frames on a sprite, and leaves the last one showing.
class Animate : public TimedAction {
public:
    bool init(Animation animation);
    const Animation& animation() const { return animation_; }

private:
    void update(float progress) override;

    Animation animation_;
};

Ref<Animate> animate(Animation animation);

} // namespace engine
