// The redraw (Refresh) of the default dial with every family ticked onto the
// screen picture, paired in the same run with its physical floor: one
// QPainter drawing the lines that redraw puts on the picture, at the same
// places, on a QImage of the same size. The counter `ratio` is the redraw's
// time over the floor's. Then what a user waits for on screen after typing an
// hour fraction nobody means: the run that paints its dial onto the screen
// picture, and the picture's redraw. Runs on Qt's offscreen platform unless
// the environment names another.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "default_dial.h"
#include "engines/general/driver.h"
#include "plot/picture.h"
#include "qt/plot_picture.h"
#include "qt/qt_surface.h"
#include "vertical_wall_dial.h"

namespace {

using namespace merivane;
using namespace merivane::bench;

// A picture that keeps the lines drawn on it, in pixels of the screen.
class LineCollector : public BlankPicture {
public:
    void line(double x1, double y1, double x2, double y2, Rgb, int, DrawStyle) override {
        constexpr double k = QtSurface::kScreenPixelsPerTwip;
        lines.emplace_back(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
    }
    std::vector<QLineF> lines;
};

// The floor: the lines drawn with one painter and one pen of the width the
// picture draws them with.
void bareLines(QImage& image, const std::vector<QLineF>& lines) {
    QPainter painter(&image);
    QPen pen(Qt::white);
    pen.setWidthF(1.0);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    for (const QLineF& line : lines) {
        painter.drawLine(line);
    }
}

// The screen picture, given to the application's plot control.
QtPicture& screenPictureOf(Application& app) {
    auto owned = std::make_unique<QtPicture>();
    QtPicture& picture = *owned;
    app.frmIX.daZoza1.setPicture(std::move(owned));
    return picture;
}

void BM_RefreshOnScreenPicture(benchmark::State& state, const char* fraction,
                               const char* firstHour = nullptr, const char* lastHour = nullptr) {
    DefaultDial dial(fraction, nullptr, firstHour, lastHour);
    daZoza& plot = dial.app.frmIX.daZoza1;
    GraficaDiretta(dial.app);

    auto collector = std::make_unique<LineCollector>();
    LineCollector& collected = *collector;
    plot.setPicture(std::move(collector));
    plot.Refresh();
    const std::vector<QLineF> lines = std::move(collected.lines);

    QtPicture& picture = screenPictureOf(dial.app);
    QImage floorImage(picture.image().size(), QImage::Format_RGB32);
    floorImage.fill(Qt::black);

    PairedTiming timing;
    for (auto _ : state) {
        const double measured = secondsOf([&] {
            plot.Refresh();
            benchmark::DoNotOptimize(picture.image().constBits());
        });
        const double floor = secondsOf([&] { bareLines(floorImage, lines); });
        benchmark::DoNotOptimize(floorImage.constBits());
        timing.add(state, measured, floor);
    }
    timing.report(state);
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["pixels"] =
        static_cast<double>(picture.image().width()) * picture.image().height();
}
BENCHMARK_CAPTURE(BM_RefreshOnScreenPicture, halves, "2")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefreshOnScreenPicture, quarters, "4")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RefreshOnScreenPicture, italic_hundred_million, "100000000", "13", "24")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A run painted onto the screen picture by a newly started application (the
// start-up not timed), then the redraw of what it stored; the counters give
// the redraw's time and the lines stored.
template <typename Dial, typename Run>
void timeOnScreen(benchmark::State& state, const std::function<std::unique_ptr<Dial>()>& start,
                  Run run) {
    double redraw = 0;
    std::size_t lines = 0;
    for (auto _ : state) {
        const std::unique_ptr<Dial> dial = start();
        QtPicture& picture = screenPictureOf(dial->app);
        daZoza& plot = dial->app.frmIX.daZoza1;
        state.SetIterationTime(secondsOf([&] {
            run(dial->app);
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

// "Esegui" of the default dial with the Italic hours 13 to 24.
void BM_EseguiOnScreenPicture(benchmark::State& state, const char* fraction) {
    timeOnScreen<DefaultDial>(
        state, [&] { return std::make_unique<DefaultDial>(fraction, nullptr, "13", "24"); },
        [](Application& app) { GraficaDiretta(app); });
}
BENCHMARK_CAPTURE(BM_EseguiOnScreenPicture, italic_halves, "2")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EseguiOnScreenPicture, italic_hundred_million, "100000000")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// "Grafica analitica" of the default wall made vertical.
void BM_GraficaAnaliticaOnScreenPicture(benchmark::State& state, const char* fraction) {
    timeOnScreen<VerticalWallDial>(
        state, [&] { return std::make_unique<VerticalWallDial>(&MDIForm1::ck_Italiche, fraction); },
        [](Application& app) { app.mdiForm1.cmdEqui.click(); });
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
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
