/*
 * Keeps the plot in a QImage sized from twips and draws each Picture primitive on it through one
 * QPainter and QtSurface, which paint creates when none exists and endPainting discards. Reading,
 * saving or resizing the image, and destroying the picture, end the painting. paint calls
 * onChanged only for the first drawing after each end, while resize calls it on every call. A
 * filled circle gets its inside filled here with a QPainterPath before QtSurface draws its
 * outline.
 */
#include "qt/plot_picture.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "qt/qt_surface.h"

namespace merivane {

namespace {

constexpr double kPixelsPerTwip = QtSurface::kScreenPixelsPerTwip;

int pixels(double twips) {
    // Rounds to the nearest pixel; a negative size gives 0.
    return std::max(0, static_cast<int>(std::lround(twips * kPixelsPerTwip)));
}

double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

// The inside of a whole ellipse, or of the pie of an arc drawn with both
// radii; empty for an open arc. Angles and aspect as Surface::circle takes
// them, the result in pixels.
QPainterPath fillArea(double cx, double cy, double radius, double startRad, double endRad,
                      double aspect) {
    QPainterPath area;
    // A NaN or infinity anywhere makes the sum non-finite; the negated test also rejects a NaN
    // aspect. Either way nothing is filled.
    if (!std::isfinite(cx + cy + radius + startRad + endRad + aspect) || !(aspect > 0.0)) {
        return area;
    }
    const double r = std::abs(radius) * kPixelsPerTwip;
    // For r = 100 pixels, aspect 0.5 gives rx 100 and ry 50; aspect 2 gives rx 50 and ry 100.
    const double rx = aspect <= 1.0 ? r : r / aspect;
    const double ry = aspect <= 1.0 ? r * aspect : r;
    const QPointF centre(cx * kPixelsPerTwip, cy * kPixelsPerTwip);
    const QRectF bounds(centre.x() - rx, centre.y() - ry, 2.0 * rx, 2.0 * ry);
    if (startRad == 0.0 && endRad == 0.0) {
        area.addEllipse(bounds);
    } else if (startRad < 0.0 && endRad < 0.0) {
        double span = std::fmod(std::abs(endRad) - std::abs(startRad), 2.0 * std::numbers::pi);
        if (span <= 0.0) {
            span += 2.0 * std::numbers::pi;
        }
        area.moveTo(centre);
        area.arcTo(bounds, degrees(std::abs(startRad)), degrees(span));
        area.closeSubpath();
    }
    return area;
}

}  // namespace

// A painter on the image and the surface that draws through it.
struct QtPicture::Painting {
    // The painter is declared before the surface, so it is built first and the surface can draw
    // through it.
    explicit Painting(QImage& image) : painter(&image), surface(painter, kPixelsPerTwip) {}
    QPainter painter;
    QtSurface surface;
};

QtPicture::QtPicture() = default;

QtPicture::~QtPicture() {
    endPainting();
}

const QImage& QtPicture::image() const {
    endPainting();
    return image_;
}

void QtPicture::endPainting() const {
    painting_.reset();
    // The next drawing tells the view again.
    changeTold_ = false;
}

template <typename Draw>
void QtPicture::paint(Draw&& draw) {
    // Before a resize gives the image a size, or after one to zero size, drawings are dropped and
    // nothing is told.
    if (image_.isNull()) {
        return;
    }
    if (!painting_) {
        painting_ = std::make_unique<Painting>(image_);
    }
    draw(painting_->painter, painting_->surface);
    if (!changeTold_) {
        changeTold_ = true;
        if (onChanged_) {
            onChanged_();
        }
    }
}

void QtPicture::resize(double widthTwips, double heightTwips, Rgb background) {
    endPainting();
    widthTwips_ = widthTwips;
    heightTwips_ = heightTwips;
    const QSize size(pixels(widthTwips), pixels(heightTwips));
    // At a new size the old image is copied to the top left of a background-filled one, cut off
    // where smaller; the same size keeps the image and ignores background.
    if (size != image_.size()) {
        QImage resized;
        if (!size.isEmpty()) {
            resized = QImage(size, QImage::Format_RGB32);
            resized.fill(toQColor(background));
            if (!image_.isNull()) {
                QPainter painter(&resized);
                painter.drawImage(0, 0, image_);
            }
        }
        image_ = std::move(resized);
    }
    if (onChanged_) {
        onChanged_();
    }
}

std::optional<std::string> QtPicture::bitmapFile() const {
    endPainting();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The bytes are a whole BMP file; a null image or a failed write gives none.
    if (image_.isNull() || !buffer.open(QIODevice::WriteOnly) || !image_.save(&buffer, "BMP")) {
        return std::nullopt;
    }
    return bytes.toStdString();
}

void QtPicture::clear(Rgb background) {
    paint([&](QPainter&, QtSurface& s) { s.clear(background); });
}

void QtPicture::line(double x1, double y1, double x2, double y2, Rgb colour, int width,
                     DrawStyle style) {
    paint([&](QPainter&, QtSurface& s) { s.line(x1, y1, x2, y2, colour, width, style); });
}

void QtPicture::point(double x, double y, Rgb colour) {
    paint([&](QPainter&, QtSurface& s) { s.point(x, y, colour); });
}

void QtPicture::circle(double cx, double cy, double radius, Rgb colour, int width, double startRad,
                       double endRad, double aspect) {
    paint([&](QPainter&, QtSurface& s) {
        s.circle(cx, cy, radius, colour, width, startRad, endRad, aspect);
    });
}

void QtPicture::filledCircle(double cx, double cy, double radius, Rgb colour, int width,
                             double startRad, double endRad, double aspect, Rgb fill) {
    paint([&](QPainter& painter, QtSurface& s) {
        // The fill goes first so the outline stays on top of it.
        const QPainterPath area = fillArea(cx, cy, radius, startRad, endRad, aspect);
        if (!area.isEmpty()) {
            painter.fillPath(area, toQColor(fill));
        }
        s.circle(cx, cy, radius, colour, width, startRad, endRad, aspect);
    });
}

void QtPicture::box(double x1, double y1, double x2, double y2, Rgb colour, int width,
                    bool filled) {
    paint([&](QPainter&, QtSurface& s) { s.box(x1, y1, x2, y2, colour, width, filled); });
}

void QtPicture::text(double x, double y, const std::string& utf8, Rgb colour) {
    paint([&](QPainter&, QtSurface& s) { s.text(x, y, utf8, colour); });
}

double QtPicture::textWidth(const std::string& utf8) const {
    // Measured in the font QtSurface draws text with, then converted back to twips.
    const QFontMetricsF metrics(QtSurface::textFont(kPixelsPerTwip));
    return metrics.horizontalAdvance(QString::fromStdString(utf8)) / kPixelsPerTwip;
}

double QtPicture::textHeight(const std::string&) const {
    // The text itself is ignored: the height is the font's line spacing.
    const QFontMetricsF metrics(QtSurface::textFont(kPixelsPerTwip));
    return metrics.lineSpacing() / kPixelsPerTwip;
}

}  // namespace merivane
