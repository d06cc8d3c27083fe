#pragma once
// The outlines of the Arabic digits other than the 3, each put into a pen in
// glyph units (u, v from -150 to 150 about the anchor, 150 units to the
// half-height; digit_frame.h). The digit routines choose among them:
// Cifre0124 draws the 0, 1, 2 and 4, Cifre5679 the 5, 6, 7 and 9, Cifra8 the 8.
//
// Each is a table of straight strokes and chord chains in drawing order; the
// angle constants written c/180 are radians as they stand (c is an angle in
// degrees times pi), and pi is the program's 3.141592654.

namespace merivane {

class GlyphPen;

// 60 chords: an oval with an outer and an inner outline, eight arcs.
void DrawDigit0(GlyphPen& pen);
// 9 strokes: stem, flag and foot.
void DrawDigit1(GlyphPen& pen);
// 22: the hook as two arcs of 8 chords, the diagonal and the base.
void DrawDigit2(GlyphPen& pen);
// 14 strokes: the stem, the diagonal and the bar.
void DrawDigit4(GlyphPen& pen);
// 45: the top bar and the stem as 5 strokes, the bowl and its tail as five
// arcs of 8 chords.
void DrawDigit5(GlyphPen& pen);
// 32 chords of four arcs, then the hole of the bowl as an arc and, over it,
// a whole circle.
void DrawDigit6(GlyphPen& pen);
// 7 strokes: the bar with its pointed left end and the slanted stem.
void DrawDigit7(GlyphPen& pen);
// 40: four arcs of 8 chords, the two bowls, closed by 8 strokes.
void DrawDigit8(GlyphPen& pen);
// The chords of the 6 and its whole circle, in a pen whose frame is turned by
// half a turn: the 9 is the 6 upside down.
void DrawDigit9(GlyphPen& pen);

}  // namespace merivane
