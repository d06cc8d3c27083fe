// The redraw (Refresh) of the default dial with every family ticked onto the
// screen picture, paired in the same run with its physical floor: one
// QPainter drawing the lines that redraw puts on the picture, at the same
// places, on a QImage of the same size. The counter `ratio` is the redraw's
// time over the floor's. Runs on Qt's offscreen platform unless the
// environment names another.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>
#include <vector>

#include "default_dial.h"
#include "engines/general/driver.h"
#include "plot/picture.h"
#include "qt/plot_picture.h"
#include "qt/qt_surface.h"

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

void BM_RefreshOnScreenPicture(benchmark::State& state, const char* fraction) {
    DefaultDial dial(fraction);
    daZoza& plot = dial.app.frmIX.daZoza1;
    GraficaDiretta(dial.app);

    auto collector = std::make_unique<LineCollector>();
    LineCollector& collected = *collector;
    plot.setPicture(std::move(collector));
    plot.Refresh();
    const std::vector<QLineF> lines = std::move(collected.lines);

    auto owned = std::make_unique<QtPicture>();
    QtPicture& picture = *owned;
    plot.setPicture(std::move(owned));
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
