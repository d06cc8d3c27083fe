#pragma once
// What the benchmarks draw: a started application at the default inputs with
// every line-family box ticked, on the quiet machine of quiet_platform.h; and
// the pairing of a measured path with its floor in one benchmark.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/startup.h"
#include "quiet_platform.h"
#include "ui/platform.h"

namespace merivane::bench {

// A started application at the default inputs with every family ticked and
// the hour subdivision of `fraction` (TxtFraz); a density (txtDensity) or a
// range of the hours counted from sunset (TxtInizio, TxtFine) given replaces
// the default one.
struct DefaultDial {
    explicit DefaultDial(const char* fraction, const char* density = nullptr,
                         const char* firstHour = nullptr, const char* lastHour = nullptr) {
        Main(app);
        MDIForm1& f = app.mdiForm1;
        for (CheckBox* box :
             {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Equinoziale, &f.ck_Italiche,
              &f.ckTemp, &f.ck_Sustilare, &f.ck_Triangolo, &f.ckZodiac, &f.ckAlt, &f.ck_Lemniscate,
              &f.ck_Orizzonte, &f.ckAsr, &f.CkQibla, &f.ckAssi, &f.ckAz}) {
            box->setValue(CheckBox::kTicked);
        }
        f.TxtFraz.setText(fraction);
        if (density != nullptr) {
            f.txtDensity.setText(density);
        }
        if (firstHour != nullptr && lastHour != nullptr) {
            f.TxtInizio.setText(firstHour);
            f.TxtFine.setText(lastHour);
        }
    }
    QuietPlatform platform;
    Application app{platform};
};

// Seconds taken by work().
template <typename Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times a measured path and its floor in every iteration (manual time: the
// measured path's), and reports the counter `ratio`, measured time over floor
// time, with the floor's time a run in milliseconds (`floor_ms`).
struct PairedTiming {
    double measured = 0;
    double floor = 0;
    // One iteration's times, in seconds.
    void add(benchmark::State& state, double measuredSeconds, double floorSeconds) {
        state.SetIterationTime(measuredSeconds);
        measured += measuredSeconds;
        floor += floorSeconds;
    }
    void report(benchmark::State& state) const {
        state.counters["ratio"] = floor > 0 ? measured / floor : 0;
        state.counters["floor_ms"] =
            benchmark::Counter(floor * 1000, benchmark::Counter::kAvgIterations);
    }
};

}  // namespace merivane::bench
