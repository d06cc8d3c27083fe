#pragma once
// The pairing of a measured path with its floor in one benchmark: both are
// timed in every iteration, and the counter `ratio` is the measured time over
// the floor's.

#include <benchmark/benchmark.h>

#include <chrono>

namespace merivane::bench {

// Seconds taken by work().
template <typename Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct PairedTiming {
    double measured = 0;
    double floor = 0;

    // One iteration's times, in seconds.
    void add(double measuredSeconds, double floorSeconds) {
        measured += measuredSeconds;
        floor += floorSeconds;
    }
    // The same, the measured time being the iteration's (manual time).
    void add(benchmark::State& state, double measuredSeconds, double floorSeconds) {
        state.SetIterationTime(measuredSeconds);
        add(measuredSeconds, floorSeconds);
    }
    double ratio() const { return floor > 0 ? measured / floor : 0; }
    // The counters `ratio` and `floor_ms`, the floor's time an iteration in
    // milliseconds.
    void report(benchmark::State& state) const {
        state.counters["ratio"] = ratio();
        state.counters["floor_ms"] =
            benchmark::Counter(floor * 1000, benchmark::Counter::kAvgIterations);
    }
};

}  // namespace merivane::bench
