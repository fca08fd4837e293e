/*
 * Keeps an action's running state and turns passing time into progress from 0 to 1, handing back
 * the time left over.
 */
#include "engine/actions/Action.h"

#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

void Action::start(Node& target)
{
    target_ = &target;
    running_ = true;
    onStart();
}

std::optional<double> Action::advance(double seconds)
{
    const auto leftover = onAdvance(seconds);
    if (leftover)
        stop();
    return leftover;
}

void Action::stop()
{
    // The flag is cleared before onStop() runs, so a stop() from inside it does nothing.
    if (std::exchange(running_, false))
        onStop();
}

bool TimedAction::init(float seconds)
{
    duration_ = std::max(0.0f, seconds);
    return true;
}

std::optional<double> TimedAction::onAdvance(double seconds)
{
    elapsed_ += seconds;
    // The end skips the easing and passes exactly 1. A 0.5 second action at 0.52 returns 0.02. A
    // duration of 0 ends here too, so the division below never meets it.
    if (elapsed_ + kTimeTolerance >= duration_) {
        update(1);
        return std::max(0.0, elapsed_ - duration_);
    }
    const auto progress = static_cast<float>(elapsed_ / duration_);
    update(easing_ ? easing_(progress) : progress);
    return std::nullopt;
}

} // namespace engine
