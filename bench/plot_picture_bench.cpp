// What a user waits for on screen after typing an hour fraction nobody
// means: the run that paints its dial onto the screen picture, and the
// picture's redraw. Runs on Qt's offscreen platform unless the environment
// names another. (The redraw against its floor is dial_bench's Redraw.)

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <vector>

#include "bench_dials.h"
#include "paired_timing.h"
#include "qt/plot_picture.h"
#include "qt_bench_main.h"

namespace {

using namespace merivane;
using namespace merivane::bench;

// The screen picture, given to the application's plot control.
QtPicture& screenPictureOf(Application& app) {
    auto owned = std::make_unique<QtPicture>();
    QtPicture& picture = *owned;
    app.frmIX.daZoza1.setPicture(std::move(owned));
    return picture;
}

// A run painted onto the screen picture by a newly started application (the
// start-up not timed), then the redraw of what it stored; the counters give
// the redraw's time and the lines stored.
void timeOnScreen(benchmark::State& state,
                  const std::function<std::unique_ptr<BenchDial>()>& start) {
    double redraw = 0;
    std::size_t lines = 0;
    for (auto _ : state) {
        const std::unique_ptr<BenchDial> dial = start();
        QtPicture& picture = screenPictureOf(dial->app);
        daZoza& plot = dial->app.frmIX.daZoza1;
        state.SetIterationTime(secondsOf([&] {
            dial->run();
            benchmark::DoNotOptimize(picture.image().constBits());
        }));
        redraw += secondsOf([&] {
            plot.Refresh();
            benchmark::DoNotOptimize(picture.image().constBits());
        });
        lines = plot.lists().ListaLinee.size() - 1;
    }
    state.counters["redraw_ms"] =
        benchmark::Counter(redraw * 1000, benchmark::Counter::kAvgIterations);
    state.counters["lines"] = static_cast<double>(lines);
}

// "Esegui" of the default dial with every family ticked and the Italic hours
// 13 to 24.
void BM_EseguiOnScreenPicture(benchmark::State& state, const char* fraction) {
    timeOnScreen(state, [&] {
        auto dial = std::make_unique<BenchDial>(DialKind::EveryFamily);
        MDIForm1& f = dial->app.mdiForm1;
        f.TxtFraz.setText(fraction);
        f.TxtInizio.setText("13");
        f.TxtFine.setText("24");
        return dial;
    });
}
BENCHMARK_CAPTURE(BM_EseguiOnScreenPicture, italic_halves, "2")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EseguiOnScreenPicture, italic_hundred_million, "100000000")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// "Grafica analitica" of the default wall made vertical.
void BM_GraficaAnaliticaOnScreenPicture(benchmark::State& state, const char* fraction) {
    timeOnScreen(state, [&] {
        auto dial = std::make_unique<BenchDial>(DialKind::Analytic);
        dial->app.mdiForm1.TxtFraz.setText(fraction);
        return dial;
    });
}
BENCHMARK_CAPTURE(BM_GraficaAnaliticaOnScreenPicture, halves, "2")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraficaAnaliticaOnScreenPicture, fraction_99999999999, "99999999999")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraficaAnaliticaOnScreenPicture, fraction_1e15, "1e15")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return merivane::bench::RunInQtApplication(argc, argv);
}
