#pragma once
// What every Arabic digit routine shares: its arguments, its height and its
// frame. A digit routine draws one digit at an anchor of the dial plane:
//
//   void Cifra3(const RunContext& run, double x, double y, double a, double d, double kd);
//
// (x, y) the anchor (metres, y up), a the writing angle in radians (pi/2
// upright), d the digit, kd the divisor of the height (the number writer
// passes 2). The routine takes its height at every call, from the run's
// record of the main window's boxes, builds its frame with DigitFrameAt, and
// draws with DrawDigit:
//
//   void Cifra3(const RunContext& run, double x, double y, double a, double, double kd) {
//       DrawDigit(run, DigitFrameAt(run.in(), run.dati.FattoreUnita, {x, y}, a, kd), Draw3);
//   }
//
// where Draw3 puts the digit's strokes, in glyph units (u, v from -150 to
// 150 about the anchor, 150 units to the half-height), into a GlyphPen. No
// digit routine keeps anything between calls or changes its arguments, and
// none has an error trap: a run-time error leaves it, and the number it
// belongs to, at once.

#include <functional>

#include "geometry/plane_point.h"
#include "glyphs/glyph_frame.h"
#include "glyphs/glyph_strokes.h"

namespace merivane {

class RunContext;
struct DialInputs;

// The glyph units of a digit's half-height.
inline constexpr double kDigitHalfHeightUnits = 150;

// The height of every Arabic digit and of the spacing of a number's digits
// (metres): the Arabic size (DialInputs::arabicSize, the unit typed) times
// the unit factor. Throws RunTimeError when its box holds a number beyond
// double range.
double ArabicDigitHeight(const DialInputs& in, double unitFactor);

// The frame of a digit at the anchor, written at the angle a (radians), its
// half-height the digit height over kd: one glyph unit is that over 150.
// Throws RunTimeError for a divisor of 0.
GlyphFrame DigitFrameAt(const DialInputs& in, double unitFactor, PlanePoint anchor, double a,
                        double kd);

// Draws the strokes `draw` puts into a pen of the frame on the plot control,
// or nothing when the frame's height is 0.
void DrawDigit(const RunContext& run, const GlyphFrame& frame,
               const std::function<void(GlyphPen&)>& draw);

}  // namespace merivane
