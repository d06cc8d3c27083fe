// "Grafica analitica" on the default wall made vertical, with every line
// family ticked (the Italic and the Babylonian boxes clear each other, so
// once with each), and the redraw of what it stored.

#include <benchmark/benchmark.h>

#include <memory>

#include "vertical_wall_dial.h"

namespace {

using namespace merivane;
using merivane::bench::VerticalWallDial;

void BM_GraficaAnalitica(benchmark::State& state, CheckBox MDIForm1::*hourSystem,
                         const char* fraction = nullptr) {
    std::size_t lines = 0, points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dial = std::make_unique<VerticalWallDial>(hourSystem, fraction);
        state.ResumeTiming();
        dial->app.mdiForm1.cmdEqui.click();
        state.PauseTiming();
        lines = dial->app.frmIX.daZoza1.lists().ListaLinee.size() - 1;
        points = dial->app.frmIX.daZoza1.lists().ListaPunti.size() - 1;
        dial.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK_CAPTURE(BM_GraficaAnalitica, italic, &MDIForm1::ck_Italiche)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraficaAnalitica, babylonian, &MDIForm1::ck_babiloniche)
    ->Unit(benchmark::kMillisecond);
// Hour fractions nobody means: the hour lines stand at most a minute apart.
BENCHMARK_CAPTURE(BM_GraficaAnalitica, fraction_99999999999, &MDIForm1::ck_Italiche, "99999999999")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraficaAnalitica, fraction_1e15, &MDIForm1::ck_Italiche, "1e15")
    ->Unit(benchmark::kMillisecond);

void BM_ReplayAnalyticDial(benchmark::State& state) {
    VerticalWallDial dial(&MDIForm1::ck_Italiche);
    dial.app.mdiForm1.cmdEqui.click();
    daZoza& plot = dial.app.frmIX.daZoza1;
    for (auto _ : state) {
        plot.Refresh();
    }
    state.counters["points"] = static_cast<double>(plot.lists().ListaPunti.size() - 1);
}
BENCHMARK(BM_ReplayAnalyticDial)->Unit(benchmark::kMillisecond);

}  // namespace
