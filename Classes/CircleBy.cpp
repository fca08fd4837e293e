/*
 * Moves the target by counting frames, not by elapsed time: init() turns the sweep into a step per
 * frame, onStart() fixes the centre, and each update() places the node at the next angle.
 */
#include "Classes/CircleBy.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

using namespace engine;

bool CircleBy::init(float duration, Vec2 toCentre, float startDegrees, float sweepDegrees)
{
    if (!TimedAction::init(duration))
        return false;
    centre = toCentre;
    radius = glm::length(centre);
    startAngle = glm::radians<double>(startDegrees);
    sweep = sweepDegrees;
    setRadians(sweep);
    return true;
}

void CircleBy::setRadians(float degrees)
{
    // At 1/60 s a 2 second action has 120 frames, so 360 degrees give 3 per frame; the minimum of
    // 1 prevents a division by zero.
    const double frames = std::max(duration() / director().frameInterval(), 1.0);
    step = glm::radians<double>(startAngle < 0 ? -degrees : degrees) / frames;
}

Ref<CircleBy> CircleBy::copy() const
{
    return create<CircleBy>(duration(), centre, static_cast<float>(glm::degrees(startAngle)), sweep);
}

Ref<CircleBy> CircleBy::reverse() const
{
    return create<CircleBy>(duration(), centre, static_cast<float>(-glm::degrees(startAngle)), sweep);
}

void CircleBy::onStart()
{
    TimedAction::onStart();
    // The counter is 1 only until the first update, so a later start does not add the position
    // again.
    if (frameCounter == 1)
        centre += target().position();
}

void CircleBy::update(float)
{
    const double angle = step * frameCounter + std::abs(startAngle);
    target().setPosition(centre + Vec2(radius * std::sin(angle), radius * std::cos(angle)));
    ++frameCounter;
}
