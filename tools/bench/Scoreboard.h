#pragma once

#include "tools/bench/Trial.h"

#include <ostream>
#include <vector>

namespace benchmark {
class State;
}

/// Runs trials under Google Benchmark, and holds each one's wall time against the floor's.
class Scoreboard {
public:
    explicit Scoreboard(Trial floor);

    void add(const Trial& trial);

    /// Each trial that has run, with its ratio to the floor and its limit.
    void printTable(std::ostream& out) const;
    /// Whether a trial could not be carried out. One that is merely slow has not failed.
    bool hasFailed() const { return failed_; }

private:
    struct Result {
        std::string name;
        double seconds;
        double floors;
        double limit;
    };

    void run(benchmark::State& state, const Trial& trial);
    double floorSeconds();

    Trial floor_;
    double floorSeconds_ = 0;
    std::vector<Result> results_;
    bool failed_ = false;
};
