// "Grafica analitica" on the default wall made vertical, with every line
// family ticked (the Italic and the Babylonian boxes clear each other, so
// once with each), and the redraw of what it stored.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/application.h"
#include "app/startup.h"
#include "quiet_platform.h"

namespace {

using namespace merivane;
using merivane::bench::QuietPlatform;

// A started application at the default inputs, inclination 0, with every
// family of the analytic engine ticked and `hourSystem` for the hours counted
// from sunset or sunrise.
struct VerticalDial {
    explicit VerticalDial(CheckBox MDIForm1::*hourSystem) {
        Main(app);
        MDIForm1& f = app.mdiForm1;
        f.txtInc.setText("0");
        for (CheckBox* box : {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Sustilare,
                              &f.ck_Equinoziale, &f.ck_Lemniscate, &f.ckAssi, &(f.*hourSystem)}) {
            box->setValue(CheckBox::kTicked);
        }
    }
    QuietPlatform platform;
    Application app{platform};
};

void BM_GraficaAnalitica(benchmark::State& state, CheckBox MDIForm1::*hourSystem) {
    std::size_t lines = 0, points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dial = std::make_unique<VerticalDial>(hourSystem);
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

void BM_ReplayAnalyticDial(benchmark::State& state) {
    VerticalDial dial(&MDIForm1::ck_Italiche);
    dial.app.mdiForm1.cmdEqui.click();
    daZoza& plot = dial.app.frmIX.daZoza1;
    for (auto _ : state) {
        plot.Refresh();
    }
    state.counters["points"] = static_cast<double>(plot.lists().ListaPunti.size() - 1);
}
BENCHMARK(BM_ReplayAnalyticDial)->Unit(benchmark::kMillisecond);

}  // namespace
