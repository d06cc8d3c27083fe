// "Load.." of the shipped world outline (about 100 000 points), "Plot" of the
// whole world on the default dial, and the built-in places 0 to 163.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/startup.h"
#include "application.h"
#include "quiet_platform.h"

namespace {

using namespace merivane;
using merivane::bench::QuietPlatform;

// A started application at the default inputs, working in the folder of the
// shipped data files.
struct DefaultDial {
    DefaultDial() {
        std::filesystem::current_path(MERIVANE_DATA_DIR);
        Main(app);
    }
    QuietPlatform platform;
    Application app{platform};
};

void BM_LoadWorld(benchmark::State& state) {
    DefaultDial dial;
    for (auto _ : state) {
        dial.app.mdiForm1.cmdStati.click();
    }
    state.counters["points"] = static_cast<double>(dial.app.mondo.PuntiMondo.size());
}
BENCHMARK(BM_LoadWorld)->Unit(benchmark::kMillisecond);

void BM_PlotWholeWorld(benchmark::State& state) {
    DefaultDial dial;
    MDIForm1& f = dial.app.mdiForm1;
    f.cmdStati.click();
    daZoza& plot = dial.app.frmIX.daZoza1;
    std::size_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        plot.Clear();
        state.ResumeTiming();
        f.cmdPlot.click();
        lines = plot.lists().ListaLinee.size() - 1;
    }
    state.counters["segments"] = static_cast<double>(lines);
}
BENCHMARK(BM_PlotWholeWorld)->Unit(benchmark::kMillisecond);

void BM_MarkEveryPlace(benchmark::State& state) {
    DefaultDial dial;
    MDIForm1& f = dial.app.mdiForm1;
    f.ckFunzione.setValue(CheckBox::kTicked);
    f.txtEAST.setText("0");
    f.txtWest.setText("163");
    daZoza& plot = dial.app.frmIX.daZoza1;
    for (auto _ : state) {
        state.PauseTiming();
        plot.Clear();
        state.ResumeTiming();
        f.punto.userClick();
    }
    state.counters["marks"] = static_cast<double>(plot.lists().ListaFigure.size() - 1);
}
BENCHMARK(BM_MarkEveryPlace)->Unit(benchmark::kMillisecond);

}  // namespace
