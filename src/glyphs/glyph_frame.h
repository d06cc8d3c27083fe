#pragma once
// The frame every drawn glyph (Roman figure, Arabic digit, zodiac sign) is
// designed in: glyph coordinates (u, v) about an anchor on the dial plane,
// scaled by a unit length and turned by an angle. A glyph routine builds its
// frame once per call, places its points through it and hands the strokes to
// the canvas (glyph_strokes.h, glyph_canvas.h).
//
// The frame is a rotation and a scale: +u points along the dial direction
// `turn` (radians, counter-clockwise from +x, y up) and +v a quarter turn
// counter-clockwise from it, one glyph unit being `unit` metres. A negative
// unit turns the whole glyph by half a turn about its anchor, arcs included
// (their dial angles gain pi), and circles keep a positive radius.
//
// A new kind of glyph adds a named constructor for its own turning
// convention beside ArabicDigit and Roman below.

#include "geometry/plane_point.h"

namespace merivane {

// A point in glyph units: u across the glyph (to the right when it stands
// upright), v up it.
struct GlyphPoint {
    double u = 0;
    double v = 0;
};

class GlyphFrame {
public:
    // An Arabic digit written at the angle a (radians): +v points along a and
    // +u a quarter turn clockwise from it, so a = pi/2 stands the digit
    // upright and another angle turns it counter-clockwise by a - pi/2:
    // X = x + unit (u sin a + v cos a), Y = y + unit (v sin a - u cos a).
    // One unit is the half-height over 150.
    static GlyphFrame ArabicDigit(PlanePoint anchor, double unit, double a);

    // A Roman figure at the angle a (radians): +s (u) points along
    // (sin a, cos a), so a = pi/2 stands it upright and another angle turns it
    // counter-clockwise by pi/2 - a, the other sense from a digit's:
    // X = x + unit (s sin a - t cos a), Y = y + unit (s cos a + t sin a).
    // One unit is the half-height.
    static GlyphFrame Roman(PlanePoint anchor, double unit, double a);

    // A zodiac sign at the angle alpha (radians): turned as an Arabic digit,
    // +v along alpha, so alpha = pi/2 stands the sign upright. One unit is the
    // sign's half-height over 28.
    static GlyphFrame ZodiacSign(PlanePoint anchor, double unit, double alpha);

    PlanePoint anchor() const { return anchor_; }
    // Metres per glyph unit; negative for a glyph turned by half a turn.
    double unit() const { return unit_; }
    // Nothing is drawn in a frame whose unit is 0 or not finite.
    bool draws() const;

    // The dial point of a glyph point.
    PlanePoint place(GlyphPoint p) const;
    // The dial point at the glyph angle theta (radians, from +u towards +v)
    // on the circle of radius r (glyph units) about the glyph point centre:
    // the placed centre plus unit r (cos(theta + turn), sin(theta + turn)).
    PlanePoint onCircle(GlyphPoint centre, double r, double theta) const;
    // The dial angle of the glyph angle theta, for the canvas's arcs: theta
    // plus the turn, plus pi in a frame turned by half a turn.
    double dialAngle(double theta) const;
    // A glyph length in metres, never negative (a circle's radius).
    double dialLength(double glyphLength) const;
    // The arctangent (radians, -pi/2 to pi/2) of the slope from the glyph
    // point `from` to `to`, both offsets taken in metres along the glyph's own
    // axes: an angle a glyph works out as it is drawn. It is the same at every
    // turn and for either sign of the unit, and fails (RunTimeError) in a
    // glyph of no height, where the ratio is 0/0.
    double slopeAngle(GlyphPoint from, GlyphPoint to) const;

private:
    GlyphFrame(PlanePoint anchor, double unit, double cosTurn, double sinTurn, double turn)
        : anchor_(anchor), unit_(unit), cosTurn_(cosTurn), sinTurn_(sinTurn), turn_(turn) {}

    PlanePoint anchor_;
    double unit_;
    // The direction of +u on the dial, as the glyph's own formulas give it
    // (sin a and cos a of the writing angle), and its angle.
    double cosTurn_, sinTurn_;
    double turn_;
};

// An arc angle brought into range the way every glyph arc's angle is before
// it reaches the canvas: once, so an angle above 2 pi (6.283185308) loses
// 2 pi and one below 0 gains 2 pi, while exactly 0 and exactly 2 pi stay as
// they are (an angle far out of range stays out of it).
double FoldedOnce(double radians);

}  // namespace merivane
