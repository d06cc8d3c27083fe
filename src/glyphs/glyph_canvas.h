#pragma once
// Hands a glyph's strokes to the plot control. Glyphs pass no layer: their
// lines are stored under the canvas's default layer "Line" and their circles
// and arcs under "Circle", with the canvas's default width, stored.

#include <vector>

#include "glyphs/glyph_strokes.h"

namespace merivane {

class daZoza;

// Draws the strokes in order, each ordinate negated for the canvas (its y
// grows downwards), each colour the palette's RGB value:
//   a line:   xLine(X1, -Y1, X2, -Y2, colour)            (five arguments);
//   a circle: xCircle(X, -Y, radius, colour)             (four);
//   an arc:   xCircle(X, -Y, radius, colour, -1, 1, start, end)  (eight).
// A glyph is drawn whole or not at all: when any stroke has a coordinate,
// radius or angle that is not finite, nothing is drawn and RunTimeError
// (Overflow) is thrown, so no piece of a figure stands on the drawing alone.
void DrawStrokes(daZoza& canvas, const std::vector<GlyphStroke>& strokes);

}  // namespace merivane
