#pragma once
// A zodiac sign as a table of strokes, and the one renderer that draws every
// sign from its table (zodiac_signs.h lists the twelve).
//
// A sign is designed in glyph units on a grid of its own: u to the right and
// v up when the sign stands upright, origin at the anchor, 28 units to half
// the sign height (the box runs from -28 to 28 both ways; a stroke may reach
// a little beyond it). The renderer reads the sign height, builds the sign's
// frame (glyph_frame.h) and hands the strokes of the table, in its order, to
// the plot control:
//   line    xLine(x1, y1, x2, y2, colour)
//   circle  xCircle(x, y, r, colour) with the fill -1 and aspect 1
//   arc     xCircle(x, y, r, colour, -1, 1, start, end)
//   chain   one xLine per chord
//   point   xPset(x, y, colour)
// with dial metres on the sheet, ordinates negated, no width, store flag or
// layer.

#include <variant>
#include <vector>

#include "glyphs/glyph_frame.h"
#include "glyphs/glyph_strokes.h"

namespace merivane {

class RunContext;
struct DialInputs;

// The glyph units of half a sign's height.
inline constexpr double kSignHalfHeightUnits = 28;

// A straight stroke between two glyph points, passed in this order.
struct SignLine {
    GlyphPoint from, to;
    int colour = 0;  // palette index
};

// A whole circle.
struct SignCircle {
    GlyphPoint centre;
    double radius = 0;  // glyph units
    int colour = 0;
};

// A true arc of the canvas, counter-clockwise from the glyph angle `start` to
// `end` (radians from +u towards +v): on the dial each is the sign's turn
// (its angle - pi/2, 0 upright) plus the glyph angle, folded once
// (GlyphPen::trueArc).
struct SignArc {
    GlyphPoint centre;
    double radius = 0;
    int colour = 0;
    double start = 0, end = 0;
};

// A single point.
struct SignPoint {
    GlyphPoint at;
    int colour = 0;
};

// A chord chain whose sweep is worked out as the sign is drawn: `sense`
// (+1 or -1) times the slope angle from the glyph point `from` to `to`
// (GlyphFrame::slopeAngle). The chain's own sweep is not used. A sign of no
// height cannot work it out, and the sign ends there.
struct SlopeChain {
    ChordChain chain;
    GlyphPoint from, to;
    double sense = 1;
};

using SignStroke = std::variant<SignLine, SignCircle, SignArc, ChordChain, SlopeChain, SignPoint>;

// What a run-time error does to a sign.
enum class SignErrors {
    // The failing statement is skipped and the sign goes on: a sign height
    // that cannot be read stays 0, a stroke that cannot be drawn is left out.
    SkipStatement,
    // The first error ends the sign: what is drawn stays, and the error goes
    // back to the caller.
    EndSign,
};

struct SignDescription {
    SignErrors errors = SignErrors::SkipStatement;
    // Added to the direction (radians) to give the angle the sign's points
    // turn by: Cancer's design lies along the diagonal of its box.
    double turnOffset = 0;
    std::vector<SignStroke> strokes;
};

// The sign height (metres): the zodiac size (DialInputs::zodiacSize, the
// unit typed) times the unit factor. Throws RunTimeError when its box holds
// a number beyond double range.
double ZodiacSignHeight(const DialInputs& in, double unitFactor);

// Draws a sign at the dial point (x, y) (metres, y up) turned to `direction`
// (degrees; 90 stands it upright): the strokes of the table about that point,
// at the ZodiacSignHeight of the run's record of the main window's boxes. A
// negative height turns the whole sign by half a turn about the point, circles
// and arcs keeping a positive radius.
void DrawZodiacSign(const RunContext& run, double x, double y, double direction,
                    const SignDescription& sign);

}  // namespace merivane
