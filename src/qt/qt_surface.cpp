/*
 * Draws on a QPainter in twips. Each coordinate is multiplied by scale_, the pixels per twip, and
 * each measure is divided by it to return twips. A call with a non-finite coordinate draws
 * nothing. usePen remembers the last pen key in pen_, so a run of shapes with the same colour,
 * width and style does not rebuild the pen. text sets the painter's pen directly, so it forgets
 * that key.
 */
#include "qt/qt_surface.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/checked_math.h"

namespace merivane {

namespace {

double toDegrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

}  // namespace

// Red is in the lowest byte, then green, then blue: 0x0000FF gives QColor(255, 0, 0).
QColor toQColor(Rgb colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

QtSurface::QtSurface(QPainter& painter, double pixelsPerTwip)
    : painter_(painter), scale_(pixelsPerTwip), font_(textFont(pixelsPerTwip)) {}

QFont QtSurface::textFont(double pixelsPerTwip) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A pixel size, not a point size: the painter's device may report any dpi,
    // the scale factor alone says how big a twip is.
    const double pixels = kTextPointSize * 20.0 * pixelsPerTwip;
    // There are twenty twips to a point. The size is rounded and kept at least 1 pixel, so a tiny
    // scale still gives a usable font.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

double QtSurface::widthTwips() const {
    const QPaintDevice* device = painter_.device();
    // Device pixels divided by pixels per twip; 0 when the painter has no device.
    return device ? device->width() / scale_ : 0.0;
}

double QtSurface::heightTwips() const {
    const QPaintDevice* device = painter_.device();
    return device ? device->height() / scale_ : 0.0;
}

void QtSurface::usePen(const PenKey& key) {
    if (pen_ == key) {
        return;
    }
    QPen pen(toQColor(key.colour));
    // A width of 0 or less draws as 1 unit.
    pen.setWidthF(std::max(1, key.width) * kTwipsPerWidthUnit * scale_);
    pen.setStyle(key.style);
    pen.setCapStyle(key.cap);
    pen.setJoinStyle(key.join);
    painter_.setPen(pen);
    pen_ = key;
}

void QtSurface::clear(Rgb background) {
    const QPaintDevice* device = painter_.device();
    if (!device) {
        return;
    }
    painter_.fillRect(QRect(0, 0, device->width(), device->height()), toQColor(background));
}

void QtSurface::line(double x1, double y1, double x2, double y2, Rgb colour, int width,
                     DrawStyle style) {
    if (!AllFinite({x1, y1, x2, y2})) {
        return;
    }
    usePen({colour, width, style == DrawStyle::Dot ? Qt::DotLine : Qt::SolidLine, Qt::RoundCap,
            Qt::RoundJoin});
    painter_.drawLine(QPointF(x1 * scale_, y1 * scale_), QPointF(x2 * scale_, y2 * scale_));
}

void QtSurface::point(double x, double y, Rgb colour) {
    if (!AllFinite({x, y})) {
        return;
    }
    usePen({colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin});
    painter_.drawPoint(QPointF(x * scale_, y * scale_));
}

void QtSurface::circle(double cx, double cy, double radius, Rgb colour, int width, double startRad,
                       double endRad, double aspect) {
    // An aspect of zero or less leaves no ellipse to draw.
    if (!AllFinite({cx, cy, radius, startRad, endRad, aspect}) || !(aspect > 0.0)) {
        return;
    }
    // The radius is the longer semi-axis; aspect is vertical over horizontal.
    const double r = std::abs(radius) * scale_;
    // With radius 100 twips at scale 1, aspect 0.5 gives rx 100 and ry 50, and aspect 2 gives rx
    // 50 and ry 100.
    const double rx = aspect <= 1.0 ? r : r / aspect;
    const double ry = aspect <= 1.0 ? r * aspect : r;
    const QPointF centre(cx * scale_, cy * scale_);
    const QRectF bounds(centre.x() - rx, centre.y() - ry, 2.0 * rx, 2.0 * ry);

    usePen({colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin});
    painter_.setBrush(Qt::NoBrush);
    // Only both angles being exactly zero means the whole ellipse.
    if (startRad == 0.0 && endRad == 0.0) {
        painter_.drawEllipse(bounds);
        return;
    }
    // Qt counts arc angles counterclockwise as seen on the device, which is
    // counterclockwise on paper too, so the angles pass through unchanged. A
    // negative angle means its absolute value plus a radius to that end.
    const double start = std::abs(startRad);
    double span = std::fmod(std::abs(endRad) - start, 2.0 * std::numbers::pi);
    // Equal angles give a whole turn. Start π/2 and end 0 give fmod(−π/2, 2π) = −π/2, plus 2π, for
    // a span of 3π/2.
    if (span <= 0.0) {
        span += 2.0 * std::numbers::pi;
    }
    QPainterPath path;
    path.arcMoveTo(bounds, toDegrees(start));
    // The path restarts at the centre with a line to the arc's start, drawing one radius of a
    // wedge.
    if (startRad < 0.0) {
        const QPointF arcStart = path.currentPosition();
        path = QPainterPath(centre);
        path.lineTo(arcStart);
    }
    path.arcTo(bounds, toDegrees(start), toDegrees(span));
    if (endRad < 0.0) {
        path.lineTo(centre);
    }
    painter_.drawPath(path);
}

void QtSurface::box(double x1, double y1, double x2, double y2, Rgb colour, int width,
                    bool filled) {
    if (!AllFinite({x1, y1, x2, y2})) {
        return;
    }
    // normalized accepts the two corners in either order.
    const QRectF rect =
        QRectF(QPointF(x1 * scale_, y1 * scale_), QPointF(x2 * scale_, y2 * scale_)).normalized();
    usePen({colour, width, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin});
    painter_.setBrush(filled ? QBrush(toQColor(colour)) : QBrush(Qt::NoBrush));
    painter_.drawRect(rect);
    // The brush is left empty after each box, as circle also leaves it.
    painter_.setBrush(Qt::NoBrush);
}

void QtSurface::text(double x, double y, const std::string& utf8, Rgb colour) {
    if (!AllFinite({x, y})) {
        return;
    }
    painter_.setFont(font_);
    painter_.setPen(toQColor(colour));
    // The pen was just set directly, so the cached key no longer matches. Without this reset, a
    // later usePen with the old key would skip and draw in the text's colour.
    pen_.reset();
    const QFontMetricsF metrics(font_, painter_.device());
    // y is the top of the text, but Qt draws at the baseline, so the ascent is added.
    painter_.drawText(QPointF(x * scale_, y * scale_ + metrics.ascent()),
                      QString::fromStdString(utf8));
}

double QtSurface::textWidth(const std::string& utf8) const {
    const QFontMetricsF metrics(font_, painter_.device());
    // Pixels measured on the painter's device, divided by scale_, give twips.
    return metrics.horizontalAdvance(QString::fromStdString(utf8)) / scale_;
}

double QtSurface::textHeight(const std::string&) const {
    const QFontMetricsF metrics(font_, painter_.device());
    return metrics.lineSpacing() / scale_;
}

}  // namespace merivane
