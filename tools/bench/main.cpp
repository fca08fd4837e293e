// bench: times the game off screen at 1136x640. It takes Google Benchmark's options.
// The limits are for wall time; the CPU column adds up all threads, the renderer's too.

#include "tools/bench/Floor.h"
#include "tools/bench/Scoreboard.h"
#include "tools/bench/Trials.h"

#include <benchmark/benchmark.h>
#include <iostream>

namespace {

constexpr int kWidth = 1136;
constexpr int kHeight = 640;
constexpr int kFloorRounds = 500;

} // namespace

int main(int count, char** arguments)
try {
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments))
        return 2;

    ScriptedGame game({.size = {kWidth, kHeight}});
    const Floor floor(kWidth, kHeight);
    Scoreboard scoreboard(
        {.name = "floor", .limit = 1, .rounds = kFloorRounds, .work = [&] { floor.draw(); }});
    for (const Trial& trial : allTrials(game))
        scoreboard.add(trial);

    if (benchmark::RunSpecifiedBenchmarks() == 0)
        return 2;
    scoreboard.printTable(std::cerr);
    return scoreboard.hasFailed() ? 1 : 0;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
}
