#pragma once
// A Surface that paints through a QPainter: coordinates come in twips and are
// turned into the painter's device pixels by one scale factor. The printer
// paints through it now, the plot picture later.

#include <QFont>
#include <QPainter>
#include <optional>

#include "ui/surface.h"

namespace merivane {

class QtSurface : public Surface {
public:
    // Device pixels per twip on a 96-dpi screen (15 twips a pixel).
    static constexpr double kScreenPixelsPerTwip = 1.0 / 15.0;
    // Line widths and points are counted in screen pixels, so a drawing keeps
    // its look on a printer of any resolution.
    static constexpr double kTwipsPerWidthUnit = 15.0;
    // Size of the one text font, in points (20 twips a point).
    static constexpr double kTextPointSize = 9.0;

    // pixelsPerTwip: kScreenPixelsPerTwip on the screen, dpi / 1440 on a
    // printer. The painter must stay active while the surface is used, and
    // its pen is the surface's to set meanwhile.
    QtSurface(QPainter& painter, double pixelsPerTwip);

    // The fixed-pitch text font sized for a device of pixelsPerTwip; at 1 its
    // metrics read directly in twips.
    static QFont textFont(double pixelsPerTwip);

    double pixelsPerTwip() const { return scale_; }

    double widthTwips() const override;
    double heightTwips() const override;

    void clear(Rgb background) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour, int width,
              DrawStyle style) override;
    void point(double x, double y, Rgb colour) override;
    void circle(double cx, double cy, double radius, Rgb colour, int width, double startRad,
                double endRad, double aspect) override;
    void box(double x1, double y1, double x2, double y2, Rgb colour, int width,
             bool filled) override;
    void text(double x, double y, const std::string& utf8, Rgb colour) override;
    double textWidth(const std::string& utf8) const override;
    double textHeight(const std::string& utf8) const override;

private:
    // What makes a pen: a line drawn after another in the same colour and
    // width keeps the painter's pen rather than making a new one.
    struct PenKey {
        Rgb colour;
        int width;
        Qt::PenStyle style;
        Qt::PenCapStyle cap;
        Qt::PenJoinStyle join;
        bool operator==(const PenKey&) const = default;
    };
    // Gives the painter the pen of key unless it has it already.
    void usePen(const PenKey& key);

    QPainter& painter_;
    double scale_;
    QFont font_;
    // The pen last given to the painter; none after a text, which sets a pen
    // of its own.
    std::optional<PenKey> pen_;
};

// The colour of an Rgb value (red in the lowest byte).
QColor toQColor(Rgb colour);

}  // namespace merivane
