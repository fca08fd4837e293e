#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace engine {

/// Calls a function once after a delay, or again and again. It keeps its remainder between calls,
/// and so holds its rate whatever the frame rate is.
class Timer {
public:
    /// Tells one scheduled member function from another.
    using Key = std::array<std::uintptr_t, 2>;

    enum class Mode { Once, Repeating };

    Timer(Key key, std::function<void(float)> callback, float interval, Mode mode);

    void advance(double seconds);
    void cancel() { active_ = false; }
    void setInterval(float interval) { interval_ = interval; }

    Key key() const { return key_; }
    Mode mode() const { return mode_; }
    bool isActive() const { return active_; }

private:
    Key key_;
    std::function<void(float)> callback_;
    float interval_;
    Mode mode_;
    double elapsed_ = 0;
    bool active_ = true;
};

} // namespace engine
