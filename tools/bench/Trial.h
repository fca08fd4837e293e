#pragma once

#include <functional>
#include <stdexcept>
#include <string>

/// One benchmark: a few takes of some rounds each. Only `work` is timed, until GL has finished it.
/// A function throws std::runtime_error when the game is not where the figure needs it to be.
struct Trial {
    std::string name;
    /// The most that a round may take on average, in floors.
    double limit = 0;
    int takes = 1;
    int rounds = 1;
    std::function<void()> beforeTake = [] {};
    std::function<void()> work = {};
    std::function<void()> afterRound = [] {};
};

inline void require(bool holds, const std::string& what)
{
    if (!holds)
        throw std::runtime_error("cannot " + what);
}
