// The general generator at the default inputs with every family ticked, the
// redraw of what it stored onto the model's blank picture, and its DXF
// export. The generator and the export are each paired with their physical
// floor in the same run (the counter `ratio` is measured time / floor time):
//   - GraficaDiretta against a bare loop making as many ProiezioneSole calls,
//     the points written into a preallocated array;
//   - the DXF export against writing its coordinate values, each formatted to
//     15 significant digits on a line of its own, into a string.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "default_dial.h"
#include "engines/general/driver.h"
#include "engines/general/projection.h"
#include "plot/dxf_writer.h"
#include "runtime/run_time_error.h"

// The bench is linked with --wrap for ProiezioneSole (bench/CMakeLists.txt),
// so every call of it from another object file comes here first and is
// counted: the floor makes as many as the run made.
namespace {
std::size_t projectionCalls = 0;
}

extern "C" merivane::PlanePoint __real__ZN8merivane14ProiezioneSoleERKNS_13DatiQuadranteEdd(
    const merivane::DatiQuadrante& dati, double d, double t);

extern "C" merivane::PlanePoint __wrap__ZN8merivane14ProiezioneSoleERKNS_13DatiQuadranteEdd(
    const merivane::DatiQuadrante& dati, double d, double t) {
    ++projectionCalls;
    return __real__ZN8merivane14ProiezioneSoleERKNS_13DatiQuadranteEdd(dati, d, t);
}

namespace {

using namespace merivane;
using namespace merivane::bench;

// The floor of a run: `calls` projections over the year's declinations
// (+-23.445 degrees) and the hours of a day, into `points`.
void bareProjections(const DatiQuadrante& dati, std::size_t calls,
                     std::vector<PlanePoint>& points) {
    constexpr double kMaxDeclination = 0.409189;  // radians
    constexpr double kHalfDay = 3.1;              // radians of hour angle
    for (std::size_t i = 0; i < calls; ++i) {
        const double d =
            -kMaxDeclination + 2 * kMaxDeclination * static_cast<double>(i % 1000) / 1000;
        const double t = -kHalfDay + 2 * kHalfDay * static_cast<double>(i / 1000 % 100) / 100;
        try {
            points[i] = ProiezioneSole(dati, d, t);
        } catch (const RunTimeError&) {
            points[i] = PlanePoint{};
        }
    }
    benchmark::DoNotOptimize(points.data());
    benchmark::ClobberMemory();
}

// The run and its floor, timed; `lines` and `calls` what the run stored and
// projected.
struct RunTiming {
    double run = 0, floor = 0;
    std::size_t lines = 0, calls = 0;
};

RunTiming timedRun(Application& app) {
    RunTiming timing;
    projectionCalls = 0;
    timing.run = secondsOf([&] { GraficaDiretta(app); });
    timing.calls = projectionCalls;
    timing.lines = app.frmIX.daZoza1.lists().ListaLinee.size() - 1;
    std::vector<PlanePoint> points(timing.calls);
    timing.floor = secondsOf([&] { bareProjections(app.dati, timing.calls, points); });
    return timing;
}

void reportRuns(benchmark::State& state, const PairedTiming& timing, const RunTiming& last) {
    timing.report(state);
    state.counters["lines"] = static_cast<double>(last.lines);
    state.counters["projections"] = static_cast<double>(last.calls);
}

// The first run of a started application: the display lists take all their
// memory anew.
void BM_GraficaDiretta(benchmark::State& state, const char* fraction, const char* density = nullptr,
                       const char* firstHour = nullptr, const char* lastHour = nullptr) {
    PairedTiming timing;
    RunTiming last;
    for (auto _ : state) {
        auto dial = std::make_unique<DefaultDial>(fraction, density, firstHour, lastHour);
        last = timedRun(dial->app);
        timing.add(state, last.run, last.floor);
    }
    reportRuns(state, timing, last);
}
BENCHMARK_CAPTURE(BM_GraficaDiretta, halves, "2")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraficaDiretta, quarters, "4")->UseManualTime()->Unit(benchmark::kMillisecond);
// Typed nonsense: the loops the boxes drive are bounded, so the run ends and
// its lists stay within reach (run it alone to read the peak resident size).
BENCHMARK_CAPTURE(BM_GraficaDiretta, bad_input, "100000000", "0.000000001")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// A hundred million lines an hour typed for the Italic hours 13 to 24: the
// lines stand at most a minute apart and their segments stay within reach.
BENCHMARK_CAPTURE(BM_GraficaDiretta, italic_hundred_million, "100000000", nullptr, "13", "24")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A run after "Clear": the lists keep the room the drawing before took. The
// azimuth lines' box, which every run unticks, is ticked again, so each run
// draws the same dial.
void BM_GraficaDirettaAfterClear(benchmark::State& state, const char* fraction) {
    DefaultDial dial(fraction);
    GraficaDiretta(dial.app);
    PairedTiming timing;
    RunTiming last;
    for (auto _ : state) {
        dial.app.frmIX.daZoza1.cmdPulisci_Click();
        dial.app.mdiForm1.ckAz.setValue(CheckBox::kTicked);
        last = timedRun(dial.app);
        timing.add(state, last.run, last.floor);
    }
    reportRuns(state, timing, last);
}
BENCHMARK_CAPTURE(BM_GraficaDirettaAfterClear, halves, "2")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraficaDirettaAfterClear, quarters, "4")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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

// The numbers of the coordinate lines of an export (the values of the group
// codes 10 to 59: points, radii, angles), in file order.
std::vector<double> coordinateValues(std::string_view dxf) {
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < dxf.size();) {
        const std::size_t eol = dxf.find("\r\n", at);
        lines.push_back(dxf.substr(at, eol - at));
        at = eol + 2;
    }
    std::vector<double> values;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        int code = -1;
        const std::string_view c = lines[i].substr(1);
        std::from_chars(c.data(), c.data() + c.size(), code);
        if (code >= 10 && code <= 59) {
            double value = 0;
            std::from_chars(lines[i + 1].data(), lines[i + 1].data() + lines[i + 1].size(), value);
            values.push_back(value);
        }
    }
    return values;
}

// The floor of an export: each value formatted on a line of its own.
std::string formattedLines(const std::vector<double>& values, std::size_t room) {
    std::string out;
    out.reserve(room);
    char digits[32];
    for (double value : values) {
        const auto end =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 15)
                .ptr;
        out.append(digits, end).append("\r\n");
    }
    return out;
}

void BM_DxfExport(benchmark::State& state, const char* fraction, const char* firstHour = nullptr,
                  const char* lastHour = nullptr) {
    DefaultDial dial(fraction, nullptr, firstHour, lastHour);
    GraficaDiretta(dial.app);
    const daZoza& plot = dial.app.frmIX.daZoza1;
    const SheetRect sheet{-plot.ShiftX(), -plot.ShiftY(), plot.QuadranteL() - plot.ShiftX(),
                          plot.QuadranteH() - plot.ShiftY()};
    const DxfDrawing drawing{plot.lists(),      plot.FattoreInvX(), plot.FattoreInvY(),
                             plot.QuadranteL(), plot.QuadranteH(),  sheet};
    const std::string once = DxfFileBytes(drawing);
    const std::vector<double> values = coordinateValues(once);

    PairedTiming timing;
    for (auto _ : state) {
        std::string file;
        const double measured = secondsOf([&] { file = DxfFileBytes(drawing); });
        std::string floorText;
        const double floor = secondsOf([&] { floorText = formattedLines(values, once.size()); });
        benchmark::DoNotOptimize(file.data());
        benchmark::DoNotOptimize(floorText.data());
        timing.add(state, measured, floor);
    }
    timing.report(state);
    state.counters["bytes"] = static_cast<double>(once.size());
    state.counters["coordinates"] = static_cast<double>(values.size());
}
BENCHMARK_CAPTURE(BM_DxfExport, halves, "2")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DxfExport, quarters, "4")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DxfExport, italic_hundred_million, "100000000", "13", "24")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
