// What a user waits for when resizing a report window that keeps many
// reports: the "Ore" window of a southern wall after ten presses of "Ore",
// each report with its notice, made narrower and wider in turn (/10);
// against the same window holding one report (/1). The ten notices read
// alike: each is broken once a width, and what the ten add to the one is
// showing each copy's new lines.
//
// The resizes alone are timed. Under callgrind, the instructions of one
// iteration's four resizes:
//   valgrind --tool=callgrind --toggle-collect='*ResizeThroughWidths*'
//     bench/report_view_bench --benchmark_filter='/10$' --benchmark_min_time=0

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWidget>
#include <cstddef>
#include <iterator>

#include "app/startup.h"
#include "application.h"
#include "qt/form_view_window.h"
#include "qt/report_text_view.h"
#include "qt_bench_main.h"
#include "quiet_platform.h"

namespace {

using namespace merivane;
using namespace merivane::bench;

// The widths the window takes in turn (pixels), and back to the first: each
// breaks the notice otherwise.
constexpr int kWidths[] = {640, 560, 480, 720};

// The "Ore" window of a wall at latitude -45 after `reports` presses of "Ore",
// shown on the screen as the program shows it.
struct OreWindow {
    explicit OreWindow(int reports) {
        // The text view lives in the window's client area, which owns it.
        new ReportTextView(app.form2, window.view().clientArea());
        Main(app);
        MDIForm1& f = app.mdiForm1;
        f.txtLAT.setText("-45");
        f.txtDec.setText("30");
        f.txtInc.setText("0");
        for (int press = 0; press < reports; ++press) {
            f.optHorae.setValue(true);
        }
        QCoreApplication::processEvents();
        window.view().clientArea().resize(kWidths[0], 500);
    }

    QuietPlatform platform;
    Application app{platform};
    FormWindow window{app.form2};
};

// Four resizes, one to each width. The window's client area, where the
// text lies, is resized: the window system's answer to a resized window
// arrives later, through the event loop. Not inlined, so that callgrind can
// count its instructions alone.
[[gnu::noinline]] void ResizeThroughWidths(QWidget& clientArea) {
    for (std::size_t i = 1; i <= std::size(kWidths); ++i) {
        clientArea.resize(kWidths[i % std::size(kWidths)], 500);
    }
}

void BM_ResizeOreWindow(benchmark::State& state) {
    OreWindow ore(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ResizeThroughWidths(ore.window.view().clientArea());
    }
    state.counters["lines"] = static_cast<double>(ore.app.form2.output().lines().size());
}
BENCHMARK(BM_ResizeOreWindow)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return merivane::bench::RunInQtApplication(argc, argv);
}
