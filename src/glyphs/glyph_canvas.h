#pragma once
// Hands a glyph's strokes to the plot control. Glyphs pass no layer: their
// lines are stored under the canvas's default layer "Line", their circles
// and arcs under "Circle" and their points under "Point", with the canvas's
// default width, stored.

#include <vector>

#include "glyphs/glyph_strokes.h"

namespace merivane {

class daZoza;

// What a glyph does with a stroke that cannot be drawn: one with a
// coordinate, radius or angle that is not finite, or a colour off the
// palette.
enum class StrokeFailure {
    // Nothing of the glyph is drawn and RunTimeError (Overflow) is thrown, so
    // no piece of a figure stands on the drawing alone.
    NothingDrawn,
    // That stroke is left out and the others are drawn.
    StrokeSkipped,
    // The strokes before it stay drawn, the rest are not, and RunTimeError
    // (Overflow) is thrown.
    GlyphEnds,
};

// Draws the strokes in order, each ordinate negated for the canvas (its y
// grows downwards), each colour the palette's RGB value:
//   a line:   xLine(X1, -Y1, X2, -Y2, colour)            (five arguments);
//   a circle: xCircle(X, -Y, radius, colour)             (four; the fill -1
//             and aspect 1 of a six-argument call are the canvas's defaults);
//   an arc:   xCircle(X, -Y, radius, colour, -1, 1, start, end)  (eight);
//   a point:  xPset(X, -Y, colour)                       (three).
void DrawStrokes(daZoza& canvas, const std::vector<GlyphStroke>& strokes,
                 StrokeFailure onFailure = StrokeFailure::NothingDrawn);

}  // namespace merivane
