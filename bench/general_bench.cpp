// The general generator at the default inputs, every line-family box ticked
// (families of later issues run as empty hooks), and the redraw of what it
// stored (Refresh: every display-list record drawn again through the plot
// control's device mapping and clipping onto its picture).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/startup.h"
#include "engines/general/driver.h"
#include "quiet_platform.h"

namespace {

using namespace merivane;
using merivane::bench::QuietPlatform;

// A started application at the default inputs with every family ticked and
// the hour subdivision of `fraction`.
struct DefaultDial {
    explicit DefaultDial(const char* fraction) {
        Main(app);
        MDIForm1& f = app.mdiForm1;
        for (CheckBox* box :
             {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Equinoziale, &f.ck_Italiche,
              &f.ckTemp, &f.ck_Sustilare, &f.ck_Triangolo, &f.ckZodiac, &f.ckAlt, &f.ck_Lemniscate,
              &f.ck_Orizzonte, &f.ckAsr, &f.CkQibla, &f.ckAssi, &f.ckAz}) {
            box->setValue(CheckBox::kTicked);
        }
        f.TxtFraz.setText(fraction);
    }
    QuietPlatform platform;
    Application app{platform};
};

void BM_GraficaDiretta(benchmark::State& state, const char* fraction) {
    std::size_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dial = std::make_unique<DefaultDial>(fraction);
        state.ResumeTiming();
        GraficaDiretta(dial->app);
        state.PauseTiming();
        lines = dial->app.frmIX.daZoza1.lists().ListaLinee.size() - 1;
        dial.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK_CAPTURE(BM_GraficaDiretta, halves, "2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraficaDiretta, quarters, "4")->Unit(benchmark::kMillisecond);

void BM_ReplayDisplayLists(benchmark::State& state, const char* fraction) {
    DefaultDial dial(fraction);
    GraficaDiretta(dial.app);
    daZoza& plot = dial.app.frmIX.daZoza1;
    for (auto _ : state) {
        plot.Refresh();
    }
    state.counters["lines"] = static_cast<double>(plot.lists().ListaLinee.size() - 1);
}
BENCHMARK_CAPTURE(BM_ReplayDisplayLists, halves, "2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplayDisplayLists, quarters, "4")->Unit(benchmark::kMillisecond);

}  // namespace
