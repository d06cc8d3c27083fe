#pragma once
// The construction of Leo's outline: circles that touch one another, worked
// out in glyph units from a few fixed numbers (the box's half-side 28, the
// upper arcs' radii 16.5665 and 11.5665 about a centre at u = 5.5, the
// connecting arc's radius 30, the loop's ring of radius 12 about
// (-16, -12.5)).

#include "glyphs/glyph_frame.h"

namespace merivane {

struct LeoConstruction {
    // The centre of both upper arcs: (5.5, 28 - 16.5665), so that the outer
    // one touches the top of the box.
    GlyphPoint upperCentre;
    // The radius of the outer tail arc, centred at (28, E - 28): it touches
    // the bottom of the box at (28, -28) and the outer upper circle from
    // outside.
    double outerTail = 0;
    // The radius of the inner tail arc, centred at (28, H - 28): it touches
    // the bottom of the box at (28, -28) and the inner upper circle from
    // outside.
    double innerTail = 0;
    // The centre of both connecting arcs: the circle of radius 30 about it
    // touches the inner upper circle from inside and the ring from outside
    // (the root with the larger u).
    GlyphPoint connectingCentre;
};

LeoConstruction WorkOutLeo();

}  // namespace merivane
