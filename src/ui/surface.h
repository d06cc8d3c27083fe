#pragma once
// A drawing surface in twips (1440 a inch, 56700 a metre), y growing downwards.
// The screen picture, the printer and the bitmap all draw through it; tests
// use a recording surface. Every call carries its own colour and width so a
// surface keeps no drawing state but the text position.

#include <string>

#include "runtime/colour.h"

namespace merivane {

enum class DrawStyle { Solid, Dot };

class Surface {
public:
    virtual ~Surface() = default;

    // Size of the drawable area in twips.
    virtual double widthTwips() const = 0;
    virtual double heightTwips() const = 0;

    virtual void clear(Rgb background) = 0;
    virtual void line(double x1, double y1, double x2, double y2, Rgb colour, int width,
                      DrawStyle style) = 0;
    virtual void point(double x, double y, Rgb colour) = 0;
    // A full circle when startRad == endRad == 0, else the counterclockwise arc
    // from startRad to endRad (radians, 0 towards +x, y up as on paper).
    // aspect is height / width of an ellipse (1 for a circle).
    virtual void circle(double cx, double cy, double radius, Rgb colour, int width, double startRad,
                        double endRad, double aspect) = 0;
    // As circle, with the closed figure painted inside in fill: a whole circle
    // or ellipse, or the pie of an arc whose two ends are drawn as radii (both
    // angles negative); an open arc is not filled. A surface that cannot fill
    // draws the outline alone.
    virtual void filledCircle(double cx, double cy, double radius, Rgb colour, int width,
                              double startRad, double endRad, double aspect, Rgb fill) {
        (void)fill;
        circle(cx, cy, radius, colour, width, startRad, endRad, aspect);
    }
    virtual void box(double x1, double y1, double x2, double y2, Rgb colour, int width,
                     bool filled) = 0;
    // Text with its top-left corner at (x, y).
    virtual void text(double x, double y, const std::string& utf8, Rgb colour) = 0;
    virtual double textWidth(const std::string& utf8) const = 0;
    virtual double textHeight(const std::string& utf8) const = 0;
};

}  // namespace merivane
