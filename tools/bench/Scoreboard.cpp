/*
 * Registers trials with Google Benchmark, times their rounds by wall clock, and turns each mean
 * into a multiple of the floor's. The constructor registers the floor first, so that its mean is
 * normally there when later trials divide by it. The registered functions hold a pointer to the
 * scoreboard, which must therefore stay where it is until the benchmarks have run. The table is
 * complete only after that.
 */
#include "tools/bench/Scoreboard.h"

#include "engine/core/Text.h"
#include "tools/bench/Floor.h"

#include <benchmark/benchmark.h>
#include <chrono>

using engine::format;

namespace {

using Clock = std::chrono::steady_clock;

double secondsOfWork(const Trial& trial)
{
    const auto start = Clock::now();
    trial.work();
    finishDrawing();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

int allRounds(const Trial& trial)
{
    return trial.takes * trial.rounds;
}

} // namespace

Scoreboard::Scoreboard(Trial floor) : floor_(std::move(floor))
{
    add(floor_);
}

void Scoreboard::add(const Trial& trial)
{
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the library owns what is registered.
    benchmark::RegisterBenchmark(trial.name.c_str(), [this, trial](auto& state) { run(state, trial); })
        ->Iterations(allRounds(trial))
        ->MeasureProcessCPUTime()
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void Scoreboard::run(benchmark::State& state, const Trial& trial)
try {
    double mean = 0;
    for (long round = 0; state.KeepRunning(); ++round) {
        state.PauseTiming();
        // With 4 takes of 25 rounds, the stage is set again at rounds 0, 25, 50 and 75.
        if (round % trial.rounds == 0)
            trial.beforeTake();
        // Drawing left over from the setup would otherwise be counted in the round's time.
        finishDrawing();
        state.ResumeTiming();
        const double seconds = secondsOfWork(trial);
        state.PauseTiming();
        trial.afterRound();
        state.ResumeTiming();
        state.SetIterationTime(seconds);
        mean += seconds / allRounds(trial);
    }
    if (trial.name == floor_.name)
        floorSeconds_ = mean;
    results_.push_back({trial.name, mean, mean / floorSeconds(), trial.limit});
} catch (const std::runtime_error& error) {
    // The throw came before the result was stored, so a failed trial has no row in the table.
    failed_ = true;
    state.SkipWithError(error.what());
}

/// A filter may have left the floor's own row out.
double Scoreboard::floorSeconds()
{
    // Zero means that the floor has not been measured yet. Its rounds are then run here once, and
    // the mean is kept for later trials.
    if (floorSeconds_ == 0) {
        for (int round = 0; round < allRounds(floor_); ++round)
            floorSeconds_ += secondsOfWork(floor_) / allRounds(floor_);
    }
    return floorSeconds_;
}

void Scoreboard::printTable(std::ostream& out) const
{
    out << format("\n%-18s %9s %9s %7s\n", "benchmark", "ms", "x floor", "limit");
    for (const Result& result : results_) {
        out << format("%-18s %9.3f %9.3f %7g%s\n", result.name.c_str(), 1000 * result.seconds, result.floors,
                      result.limit, result.floors > result.limit ? "  OVER" : "");
    }
    if (failed_)
        out << "Some benchmarks could not be carried out.\n";
}
