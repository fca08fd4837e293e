/*
 * Collects frame time and calls back once for each full interval, carrying the rest over: 1.2
 * seconds at an interval of 0.5 give two calls and leave 0.2.
 */
#include "engine/actions/Timer.h"

#include "engine/core/Clock.h"

namespace engine {

Timer::Timer(Key key, std::function<void(float)> callback, float interval, Mode mode)
    : key_(key), callback_(std::move(callback)), interval_(interval), mode_(mode)
{}

void Timer::advance(double seconds)
{
    elapsed_ += seconds;
    while (active_ && elapsed_ + kTimeTolerance >= interval_) {
        const bool everyFrame = interval_ <= 0;
        const double passed = everyFrame ? elapsed_ : interval_;
        elapsed_ -= passed;
        // Settled before the callback, so a timer that is not repeating is already inactive while
        // it runs.
        active_ = mode_ == Mode::Repeating;
        callback_(static_cast<float>(passed));
        // With no interval the loop condition would stay true for a repeating timer.
        if (everyFrame)
            break;
    }
}

} // namespace engine
