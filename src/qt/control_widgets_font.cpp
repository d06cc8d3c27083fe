#include "qt/control_widgets_font.h"

#include <QFontInfo>
#include <algorithm>

namespace merivane {

namespace {

constexpr double kStep = 0.5;

double pointSizeOf(const QFont& font) {
    // A pixel-sized font reports no point size; QFontInfo gives the one in use.
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

}  // namespace

QFont modelFont(const QFont& base, bool bold, std::optional<double> points) {
    QFont font = base;
    // Set explicitly even when equal to base, so that a container's font
    // never leaks into the controls it holds.
    font.setBold(bold);
    font.setPointSizeF(points && *points > 0 ? *points : pointSizeOf(base));
    return font;
}

FittedFont fitFont(const QFont& preferred, const std::function<bool(const QFont&)>& fits) {
    const double largest = pointSizeOf(preferred);
    const double smallest = std::min(largest, kSmallestFittedPointSize);
    QFont font = preferred;
    for (double size = largest;; size -= kStep) {
        size = std::max(size, smallest);
        font.setPointSizeF(size);
        if (fits(font)) {
            return {font, true};
        }
        if (size == smallest) {
            break;
        }
    }
    font.setPointSizeF(smallest);
    return {font, false};
}

}  // namespace merivane
