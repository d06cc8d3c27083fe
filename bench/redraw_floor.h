#pragma once
// The floor of a redraw: one QPainter drawing every primitive the redraw puts
// on the screen picture (lines, points, circles and arcs, boxes, texts), at
// the same places in pixels, on an image of the same size, each with the pen
// of its colour and width, set only when it changes. What the redraw adds is
// the walk through the display lists and the control's own work per item.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "plot/picture.h"
#include "qt/qt_surface.h"

namespace merivane::bench {

// One primitive as the screen picture gets it, in pixels.
struct Primitive {
    enum class Kind { Line, Point, Circle, Box, Text } kind = Kind::Line;
    QPointF a, b;  // ends, the point, a circle's bounds or a box's corners
    Rgb colour = 0;
    int width = 1;
    double start = 0, span = 0;  // degrees; span 0 for a whole ellipse
    bool filled = false;
    QString text;
};

// A picture that keeps the primitives drawn on it.
class PrimitiveCollector : public BlankPicture {
public:
    static constexpr double k = QtSurface::kScreenPixelsPerTwip;

    void line(double x1, double y1, double x2, double y2, Rgb colour, int width,
              DrawStyle) override {
        add(Primitive::Kind::Line, {x1 * k, y1 * k}, {x2 * k, y2 * k}, colour, width);
    }
    void point(double x, double y, Rgb colour) override {
        add(Primitive::Kind::Point, {x * k, y * k}, {}, colour, 1);
    }
    void circle(double cx, double cy, double radius, Rgb colour, int width, double startRad,
                double endRad, double aspect) override {
        const double r = std::abs(radius) * k;
        const double rx = aspect <= 1.0 ? r : r / aspect, ry = aspect <= 1.0 ? r * aspect : r;
        Primitive& c = add(Primitive::Kind::Circle, {cx * k - rx, cy * k - ry},
                           {cx * k + rx, cy * k + ry}, colour, width);
        if (startRad != 0 || endRad != 0) {
            constexpr double kDegrees = 180 / std::numbers::pi;
            c.start = std::abs(startRad) * kDegrees;
            c.span = std::fmod(std::abs(endRad) * kDegrees - c.start, 360.0);
            c.span = c.span <= 0 ? c.span + 360 : c.span;
        }
    }
    void box(double x1, double y1, double x2, double y2, Rgb colour, int width,
             bool filled) override {
        add(Primitive::Kind::Box, {x1 * k, y1 * k}, {x2 * k, y2 * k}, colour, width).filled =
            filled;
    }
    void text(double x, double y, const std::string& utf8, Rgb colour) override {
        add(Primitive::Kind::Text, {x * k, y * k}, {}, colour, 1).text =
            QString::fromStdString(utf8);
    }

    std::vector<Primitive> primitives;

private:
    Primitive& add(Primitive::Kind kind, QPointF a, QPointF b, Rgb colour, int width) {
        Primitive& p = primitives.emplace_back();
        p.kind = kind;
        p.a = a;
        p.b = b;
        p.colour = colour;
        p.width = width;
        return p;
    }
};

// Draws the primitives on image.
inline void DrawPrimitives(QImage& image, const std::vector<Primitive>& primitives) {
    constexpr double kPixelsPerWidth =
        QtSurface::kTwipsPerWidthUnit * QtSurface::kScreenPixelsPerTwip;
    QPainter painter(&image);
    const QFont font = QtSurface::textFont(QtSurface::kScreenPixelsPerTwip);
    painter.setFont(font);
    const double ascent = QFontMetricsF(font, &image).ascent();
    painter.fillRect(image.rect(), Qt::white);
    Rgb penColour = ~Rgb{0};
    int penWidth = -1;
    Qt::PenCapStyle penCap = Qt::FlatCap;
    const auto pen = [&](Rgb colour, int width, Qt::PenCapStyle cap) {
        if (colour != penColour || width != penWidth || cap != penCap) {
            QPen p(toQColor(colour));
            p.setWidthF(std::max(1, width) * kPixelsPerWidth);
            p.setCapStyle(cap);
            p.setJoinStyle(Qt::RoundJoin);
            painter.setPen(p);
            penColour = colour;
            penWidth = width;
            penCap = cap;
        }
    };
    for (const Primitive& p : primitives) {
        pen(p.colour, p.width, p.kind == Primitive::Kind::Point ? Qt::SquareCap : Qt::RoundCap);
        switch (p.kind) {
            case Primitive::Kind::Line:
                painter.drawLine(p.a, p.b);
                break;
            case Primitive::Kind::Point:
                painter.drawPoint(p.a);
                break;
            case Primitive::Kind::Circle:
                if (p.span == 0) {
                    painter.drawEllipse(QRectF(p.a, p.b));
                } else {
                    painter.drawArc(QRectF(p.a, p.b), static_cast<int>(p.start * 16),
                                    static_cast<int>(p.span * 16));
                }
                break;
            case Primitive::Kind::Box:
                painter.setBrush(p.filled ? QBrush(toQColor(p.colour)) : QBrush(Qt::NoBrush));
                painter.drawRect(QRectF(p.a, p.b).normalized());
                break;
            case Primitive::Kind::Text:
                painter.drawText(QPointF(p.a.x(), p.a.y() + ascent), p.text);
                break;
        }
    }
}

}  // namespace merivane::bench
