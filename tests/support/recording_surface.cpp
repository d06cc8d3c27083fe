#include "support/recording_surface.h"

#include "runtime/utf8.h"

namespace merivane::testing {

double TextMetrics::width(const std::string& utf8) const {
    return charWidth * static_cast<double>(utf8Length(utf8));
}

RecordingSurface::RecordingSurface(double widthTwips, double heightTwips)
    : width_(widthTwips), height_(heightTwips) {}

void RecordingSurface::setSize(double widthTwips, double heightTwips) {
    width_ = widthTwips;
    height_ = heightTwips;
}

void RecordingSurface::clear(Rgb background) {
    calls_.emplace_back(ClearCall{background});
}

void RecordingSurface::line(double x1, double y1, double x2, double y2, Rgb colour, int width,
                            DrawStyle style) {
    calls_.emplace_back(LineCall{x1, y1, x2, y2, colour, width, style});
}

void RecordingSurface::point(double x, double y, Rgb colour) {
    calls_.emplace_back(PointCall{x, y, colour});
}

void RecordingSurface::circle(double cx, double cy, double radius, Rgb colour, int width,
                              double startRad, double endRad, double aspect) {
    calls_.emplace_back(CircleCall{cx, cy, radius, colour, width, startRad, endRad, aspect});
}

void RecordingSurface::box(double x1, double y1, double x2, double y2, Rgb colour, int width,
                           bool filled) {
    calls_.emplace_back(BoxCall{x1, y1, x2, y2, colour, width, filled});
}

void RecordingSurface::text(double x, double y, const std::string& utf8, Rgb colour) {
    calls_.emplace_back(TextCall{x, y, utf8, colour});
}

}  // namespace merivane::testing
