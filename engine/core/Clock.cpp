/*
 * Reads the time from the system clock or a function put in its place, and derives whole seconds
 * and seeds from that.
 */
#include "engine/core/Clock.h"

namespace engine {
namespace {

std::function<std::chrono::microseconds()> replacementClock;

} // namespace

std::chrono::microseconds timeOfDay()
{
    using namespace std::chrono;
    return replacementClock ? replacementClock()
                            : duration_cast<microseconds>(system_clock::now().time_since_epoch());
}

std::int64_t secondsOfDay()
{
    // Rounds down before 1970 as well: -0.5 seconds gives -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(timeOfDay()).count();
}

std::uint32_t randomSeed()
{
    // Keeps the low 32 bits, so seeds repeat after about 71 minutes.
    return static_cast<std::uint32_t>(timeOfDay().count());
}

void setClock(std::function<std::chrono::microseconds()> clock)
{
    replacementClock = std::move(clock);
}

} // namespace engine
