#include <array>

#include "glyphs/digit_glyphs.h"
#include "glyphs/glyph_strokes.h"
#include "runtime/constants.h"

namespace merivane {

namespace {

constexpr double kThreeHalfPi = 1.5 * Pi;

// The half-gaps each arc leaves towards the middle of the figure, and the
// sweeps that remain of a full turn (2 pi less twice the half-gap).
constexpr double kGap1 = 128.42400371358403 / 180;
constexpr double kGap2 = 121.34348218999884 / 180;
constexpr double kSweep1 = 874.1253480128321 / 180;
constexpr double kSweep2 = 888.2863910600024 / 180;

// Arcs 1 and 2: the inner and outer edge of the upper bowl; arcs 3 and 4 the
// outer and inner edge of the lower one. Arcs 1 to 3 run clockwise, arc 4
// counter-clockwise; the third chord of arc 1 is drawn in colour 9.
const std::array<ChordChain, 4> kArcs8 = {
    ChordChain{{0, 94}, 44, kThreeHalfPi - kGap1, -kSweep1, 8, 8, {ChordOverride::Colour(3, 9)}},
    ChordChain{{0, 75}, 75, kThreeHalfPi - kGap2, -kSweep2, 8, 8},
    ChordChain{{0, -70}, 80, Pi / 2 - kGap1, -kSweep1, 8, 13},
    ChordChain{{0, -85}, 50, Pi / 2 + kGap2, kSweep2, 8, 14},
};

// The strokes that close the gaps: the points of the two holes at
// (0, 35.80645) and (0, -21), and the waist where the outer edges of the
// bowls join through (+-34.12671, 6.26722). Their ends on the arcs are the
// chain points there, to 0.00001 units.
constexpr std::array<GlyphLine, 8> kLines8 = {{
    {{-28.79618, 60.7317}, {0, 35.80645}, 13},
    {{34.12671, 6.26722}, {52.3567, -9.51219}, 13},
    {{28.79618, 60.7317}, {0, 35.80645}, 13},
    {{-34.12671, 6.26722}, {-52.3567, -9.51219}, 13},
    {{0, -21}, {31.21091, -45.9375}, 12},
    {{-46.81636, 16.40625}, {-34.12671, 6.26722}, 12},
    {{0, -21}, {-31.21091, -45.9375}, 12},
    {{46.81636, 16.40625}, {34.12671, 6.26722}, 12},
}};

}  // namespace

void DrawDigit8(GlyphPen& pen) {
    pen.chains(kArcs8);
    pen.lines(kLines8);
}

}  // namespace merivane
