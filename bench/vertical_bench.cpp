// The universal vertical generator at the default inputs with "Meridiane
// Universali" ticked and every family it draws itself: hour lines, day lines,
// equinoctial line, horizon, substyle (families of later issues are empty
// slots).

#include <benchmark/benchmark.h>

#include <memory>

#include "app/application.h"
#include "app/startup.h"
#include "engines/vertical/driver.h"
#include "quiet_platform.h"

namespace {

using namespace merivane;
using merivane::bench::QuietPlatform;

struct DefaultWall {
    explicit DefaultWall(const char* fraction, const char* declination) {
        Main(app);
        MDIForm1& f = app.mdiForm1;
        f.CkUNI.setValue(CheckBox::kTicked);  // the inclination becomes 0
        for (CheckBox* box : {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Equinoziale,
                              &f.ck_Orizzonte, &f.ck_Sustilare, &f.ckAssi}) {
            box->setValue(CheckBox::kTicked);
        }
        f.TxtFraz.setText(fraction);
        f.txtDec.setText(declination);
    }
    QuietPlatform platform;
    Application app{platform};
};

void BM_Piana_Esegui(benchmark::State& state, const char* fraction, const char* declination) {
    std::size_t lines = 0, points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto wall = std::make_unique<DefaultWall>(fraction, declination);
        state.ResumeTiming();
        Piana_Esegui(wall->app);
        state.PauseTiming();
        lines = wall->app.frmIX.daZoza1.lists().ListaLinee.size() - 1;
        points = wall->app.frmIX.daZoza1.lists().ListaPunti.size() - 1;
        wall.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["points"] = static_cast<double>(points);
}
// The default wall declining 20 east: the equinoctial line by segments.
BENCHMARK_CAPTURE(BM_Piana_Esegui, halves, "2", "-20")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Piana_Esegui, quarters, "4", "-20")->Unit(benchmark::kMillisecond);
// A south wall: the equinoctial line by dots.
BENCHMARK_CAPTURE(BM_Piana_Esegui, south_quarters, "4", "0")->Unit(benchmark::kMillisecond);

}  // namespace
