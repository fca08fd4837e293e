/*
 * Attaches a pace to a timed action by storing a function that TimedAction applies to its
 * progress, then returns the same action so that calls can be nested. The elastic pair is computed
 * here; the other curves come from GLM.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {
namespace {

TimedActionRef eased(TimedActionRef action, std::function<float(float)> easing)
{
    // Replaces any earlier easing, so with two nested calls only the outer one counts.
    action->setEasing(std::move(easing));
    return action;
}

/// A swing about 1 that dies away.
float settle(float t, float period)
{
    // Gives 0 at t = 0. With a period of 0.3 it reaches about 1.35 at t = 0.15, and at t = 1 it is
    // only close to 1; TimedAction's last update supplies the exact end.
    return 1 - std::exp2(-10 * t) * std::cos(t * glm::two_pi<float>() / period);
}

} // namespace

TimedActionRef sineIn(TimedActionRef action)
{
    return eased(std::move(action), glm::sineEaseIn<float>);
}

TimedActionRef sineOut(TimedActionRef action)
{
    return eased(std::move(action), glm::sineEaseOut<float>);
}

TimedActionRef sineInOut(TimedActionRef action)
{
    return eased(std::move(action), glm::sineEaseInOut<float>);
}

TimedActionRef exponentialOut(TimedActionRef action)
{
    return eased(std::move(action), glm::exponentialEaseOut<float>);
}

TimedActionRef bounceIn(TimedActionRef action)
{
    return eased(std::move(action), glm::bounceEaseIn<float>);
}

TimedActionRef bounceOut(TimedActionRef action)
{
    return eased(std::move(action), glm::bounceEaseOut<float>);
}

TimedActionRef elasticIn(TimedActionRef action, float period)
{
    // The same swing mirrored in time and value, so it builds up before the end.
    return eased(std::move(action), [period](float t) { return 1 - settle(1 - t, period); });
}

TimedActionRef elasticOut(TimedActionRef action, float period)
{
    return eased(std::move(action), [period](float t) { return settle(t, period); });
}

} // namespace engine
