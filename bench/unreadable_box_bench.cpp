// "Esegui" with 16 MB of the digit 4 in the latitude box, a number beyond
// any double: the run reads the main window's boxes once and stops at the
// latitude it cannot read. Each iteration also times the floor, the standard
// library reading that text once as a number (std::from_chars); the counter
// `ratio` is the command's time over the floor's.
//   unreadable_box_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "app/startup.h"
#include "application.h"
#include "paired_timing.h"
#include "quiet_platform.h"

namespace {

using namespace merivane;
using namespace merivane::bench;

constexpr std::size_t kDigits = 16 * 1024 * 1024;

void BM_RunWithUnreadableLatitude(benchmark::State& state) {
    QuietPlatform platform;
    Application app{platform};
    Main(app);
    const std::string digits(kDigits, '4');
    app.mdiForm1.txtLAT.setText(digits);
    PairedTiming timing;
    for (auto _ : state) {
        const double measured = secondsOf([&] { app.mdiForm1.cmdRun.click(); });
        const double floor = secondsOf([&] {
            double value = 0;
            benchmark::DoNotOptimize(
                std::from_chars(digits.data(), digits.data() + digits.size(), value));
        });
        timing.add(state, measured, floor);
    }
    timing.report(state);
    state.counters["MB"] = static_cast<double>(kDigits) / (1024 * 1024);
}

BENCHMARK(BM_RunWithUnreadableLatitude)
    ->Name("Esegui/unreadable_latitude")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double>& values) {
        return *std::min_element(values.begin(), values.end());
    });

}  // namespace
