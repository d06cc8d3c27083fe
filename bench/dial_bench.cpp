// Each dial of bench_dials.h drawn (Run/<dial>), redrawn on the screen
// picture (Redraw/<dial>) and exported as DXF (Dxf/<dial>), every one paired
// with its physical floor in the same iteration: the counter `ratio` is the
// measured time over the floor's (run_floor.h, redraw_floor.h,
// dxf_floor.h), `floor_ms` the floor's time; each also gives its least
// value over the repetitions (_min). Run on Qt's offscreen platform unless
// the environment names another:
//   dial_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench_dials.h"
#include "dxf_floor.h"
#include "paired_timing.h"
#include "plot/dxf_writer.h"
#include "qt/plot_picture.h"
#include "qt_bench_main.h"
#include "redraw_floor.h"
#include "run_floor.h"

// The sample computations of a run are logged by wrapping the functions
// every engine samples through (bench/CMakeLists.txt): each call of them
// from another object file comes here first.
namespace {
merivane::bench::SampleLog* logged = nullptr;
}

extern "C" {
merivane::PlanePoint __real__ZN8merivane14ProiezioneSoleERKNS_13DatiQuadranteEdd(
    const merivane::DatiQuadrante&, double, double);
merivane::PlanePoint __wrap__ZN8merivane14ProiezioneSoleERKNS_13DatiQuadranteEdd(
    const merivane::DatiQuadrante& dati, double d, double t) {
    if (logged != nullptr) {
        logged->projections.push_back({dati.LatitudineRad, dati.DeclinazioneRad,
                                       dati.InclinazioneRad, dati.Ortostilo, dati.FattoreUnita, d,
                                       t});
    }
    return __real__ZN8merivane14ProiezioneSoleERKNS_13DatiQuadranteEdd(dati, d, t);
}

std::optional<merivane::PlanePoint>
__real__ZN8merivane17LitProiezioneSoleERKNS_13DatiQuadranteERKNS_7LitSideEdd(
    const merivane::DatiQuadrante&, const merivane::LitSide&, double, double);
std::optional<merivane::PlanePoint>
__wrap__ZN8merivane17LitProiezioneSoleERKNS_13DatiQuadranteERKNS_7LitSideEdd(
    const merivane::DatiQuadrante& dati, const merivane::LitSide& side, double d, double t) {
    if (logged != nullptr) {
        logged->litProjections.push_back(
            {{dati.LatitudineRad, dati.DeclinazioneRad, dati.InclinazioneRad, dati.Ortostilo,
              dati.FattoreUnita, d, t},
             side});
    }
    return __real__ZN8merivane17LitProiezioneSoleERKNS_13DatiQuadranteERKNS_7LitSideEdd(dati, side,
                                                                                        d, t);
}

std::optional<double> __real__ZN8merivane14SemiDiurnalArcEdd(double, double);
std::optional<double> __wrap__ZN8merivane14SemiDiurnalArcEdd(double phi, double delta) {
    if (logged != nullptr) {
        logged->semiDiurnal.emplace_back(phi, delta);
    }
    return __real__ZN8merivane14SemiDiurnalArcEdd(phi, delta);
}

std::optional<double> __real__ZN8merivane19HourAngleAtAltitudeEddd(double, double, double);
std::optional<double> __wrap__ZN8merivane19HourAngleAtAltitudeEddd(double phi, double delta,
                                                                   double h) {
    if (logged != nullptr) {
        logged->altitudeHours.push_back({phi, delta, h});
    }
    return __real__ZN8merivane19HourAngleAtAltitudeEddd(phi, delta, h);
}

std::optional<double> __real__ZN8merivane18HourAngleAtAzimuthEddd(double, double, double);
std::optional<double> __wrap__ZN8merivane18HourAngleAtAzimuthEddd(double phi, double pivot,
                                                                  double delta) {
    if (logged != nullptr) {
        logged->azimuthHours.push_back({phi, pivot, delta});
    }
    return __real__ZN8merivane18HourAngleAtAzimuthEddd(phi, pivot, delta);
}

merivane::WallSun __real__ZN8merivane18VerticalProjectionEddddddNS_12QuadrantRuleE(
    double, double, double, double, double, double, merivane::QuadrantRule);
merivane::WallSun __wrap__ZN8merivane18VerticalProjectionEddddddNS_12QuadrantRuleE(
    double phi, double D, double d, double t, double a, double U, merivane::QuadrantRule rule) {
    if (logged != nullptr) {
        logged->wallSuns.push_back({phi, D, d, t, a, U, rule});
    }
    return __real__ZN8merivane18VerticalProjectionEddddddNS_12QuadrantRuleE(phi, D, d, t, a, U,
                                                                            rule);
}

merivane::PlanePoint __real__ZN8merivane9WallPointEddddd(double, double, double, double, double);
merivane::PlanePoint __wrap__ZN8merivane9WallPointEddddd(double A, double h, double D, double a,
                                                         double U) {
    if (logged != nullptr) {
        logged->wallPoints.push_back({A, h, D, a, U});
    }
    return __real__ZN8merivane9WallPointEddddd(A, h, D, a, U);
}

merivane::Roots
__real__ZN8merivane11OrdinatesAtERKNS_13SubstyleFrameERKNS_8DayConicEdNS_9RootOrderE(
    const merivane::SubstyleFrame&, const merivane::DayConic&, double, merivane::RootOrder);
merivane::Roots
__wrap__ZN8merivane11OrdinatesAtERKNS_13SubstyleFrameERKNS_8DayConicEdNS_9RootOrderE(
    const merivane::SubstyleFrame& frame, const merivane::DayConic& conic, double x,
    merivane::RootOrder order) {
    if (logged != nullptr) {
        logged->ordinates.push_back({frame, conic, x, order});
    }
    return __real__ZN8merivane11OrdinatesAtERKNS_13SubstyleFrameERKNS_8DayConicEdNS_9RootOrderE(
        frame, conic, x, order);
}

void __real__ZN8merivane9DotOnWallERKNS_10RunContextENS_10PlanePointEi(const merivane::RunContext&,
                                                                       merivane::PlanePoint, int);
void __wrap__ZN8merivane9DotOnWallERKNS_10RunContextENS_10PlanePointEi(
    const merivane::RunContext& run, merivane::PlanePoint p, int colour) {
    if (logged != nullptr) {
        logged->dots.push_back(p);
    }
    __real__ZN8merivane9DotOnWallERKNS_10RunContextENS_10PlanePointEi(run, p, colour);
}
}

namespace {

using namespace merivane;
using namespace merivane::bench;

struct Dial {
    const char* name;
    DialKind kind;
};
constexpr Dial kDials[] = {{"default", DialKind::Default},
                           {"every_family", DialKind::EveryFamily},
                           {"universal", DialKind::Universal},
                           {"analytic", DialKind::Analytic}};

// A run of the dial in a started application that drew it before and was
// cleared, the lists keeping their room, against its floor (`ratio`). The
// first run of the newly started application, where the lists take their
// memory anew, is timed too (`first_ms`); the run after it, cleared again,
// logs the sample computations that the floor makes.
void BM_Run(benchmark::State& state, DialKind kind) {
    PairedTiming timing;
    double firstRuns = 0;
    std::size_t samples = 0;
    StoredCounts stored;
    for (auto _ : state) {
        auto dial = std::make_unique<BenchDial>(kind);
        firstRuns += secondsOf([&] { dial->run(); });
        dial->clear();
        SampleLog log;
        logged = &log;
        dial->run();
        logged = nullptr;
        const DisplayLists& lists = dial->plot().lists();
        stored = {lists.ListaPunti.size() - 1, lists.ListaLinee.size() - 1,
                  lists.ListaFigure.size() - 1};
        RunFloor floor(log, stored);

        dial->clear();
        const double run = secondsOf([&] { dial->run(); });
        timing.add(state, run, secondsOf([&] { floor.run(); }));
        samples = log.size();
    }
    timing.report(state);
    state.counters["first_ms"] =
        benchmark::Counter(firstRuns * 1000, benchmark::Counter::kAvgIterations);
    state.counters["samples"] = static_cast<double>(samples);
    state.counters["items"] = static_cast<double>(stored.items());
}

// The screen picture, given to the dial's plot control.
QtPicture& screenPictureOf(daZoza& plot) {
    auto owned = std::make_unique<QtPicture>();
    QtPicture& picture = *owned;
    plot.setPicture(std::move(owned));
    return picture;
}

void BM_Redraw(benchmark::State& state, DialKind kind) {
    BenchDial dial(kind);
    dial.run();
    daZoza& plot = dial.plot();
    auto collector = std::make_unique<PrimitiveCollector>();
    PrimitiveCollector& collected = *collector;
    plot.setPicture(std::move(collector));
    plot.Refresh();
    const std::vector<Primitive> primitives = std::move(collected.primitives);

    QtPicture& picture = screenPictureOf(plot);
    QImage floorImage(picture.image().size(), QImage::Format_RGB32);
    PairedTiming timing;
    for (auto _ : state) {
        const double measured = secondsOf([&] {
            plot.Refresh();
            benchmark::DoNotOptimize(picture.image().constBits());
        });
        const double floor = secondsOf([&] {
            DrawPrimitives(floorImage, primitives);
            benchmark::DoNotOptimize(floorImage.constBits());
        });
        timing.add(state, measured, floor);
    }
    timing.report(state);
    state.counters["primitives"] = static_cast<double>(primitives.size());
}

// Where the benchmark's files go: each chunk is taken and dropped.
bool takeChunk(std::string_view chunk) {
    benchmark::DoNotOptimize(chunk.data());
    return true;
}

void BM_Dxf(benchmark::State& state, DialKind kind) {
    BenchDial dial(kind);
    dial.run();
    const daZoza& plot = dial.plot();
    const SheetRect sheet{-plot.ShiftX(), -plot.ShiftY(), plot.QuadranteL() - plot.ShiftX(),
                          plot.QuadranteH() - plot.ShiftY()};
    const DxfDrawing drawing{plot.lists(),      plot.FattoreInvX(), plot.FattoreInvY(),
                             plot.QuadranteL(), plot.QuadranteH(),  sheet};
    const std::string once = DxfFileBytes(drawing);
    const std::vector<double> values = CoordinateValues(once);

    PairedTiming timing;
    for (auto _ : state) {
        const double measured = secondsOf([&] { DxfWriter(drawing).Generate(takeChunk); });
        const double floor =
            secondsOf([&] { FormatValues(values, DxfWriter::kChunkBytes, takeChunk); });
        timing.add(state, measured, floor);
    }
    timing.report(state);
    state.counters["bytes"] = static_cast<double>(once.size());
}

// Each benchmark reports, over its repetitions, the least value besides
// the mean, median and spread.
benchmark::internal::Benchmark* registered(const std::string& name,
                                           void (*bench)(benchmark::State&, DialKind),
                                           DialKind kind) {
    return benchmark::RegisterBenchmark(name.c_str(), bench, kind)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", [](const std::vector<double>& values) {
            return *std::min_element(values.begin(), values.end());
        });
}

void registerAll() {
    for (const Dial& dial : kDials) {
        registered(std::string("Run/") + dial.name, BM_Run, dial.kind);
        registered(std::string("Redraw/") + dial.name, BM_Redraw, dial.kind);
        registered(std::string("Dxf/") + dial.name, BM_Dxf, dial.kind);
    }
    // Typed nonsense: the loops the boxes drive are bounded, so the run ends
    // and its lists stay within reach; its redraw and its export.
    registered("Run/bad_input", BM_Run, DialKind::BadInput);
    registered("Redraw/bad_input", BM_Redraw, DialKind::BadInput);
    registered("Dxf/bad_input", BM_Dxf, DialKind::BadInput);
}

}  // namespace

int main(int argc, char** argv) {
    return merivane::bench::RunInQtApplication(argc, argv, registerAll);
}
