#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

/// Durations are sums of rounded numbers: what falls short of its time by less than this is due.
inline constexpr double kTimeTolerance = 1e-4;

/// The time since 1970. Everything that needs the date or a random seed takes it from here.
std::chrono::microseconds timeOfDay();
std::int64_t secondsOfDay();
std::uint32_t randomSeed();

/// Puts another clock in the system's place; an empty one brings the system's back.
void setClock(std::function<std::chrono::microseconds()> clock);

} // namespace engine
