#include <array>

#include "glyphs/digit_glyphs.h"
#include "glyphs/glyph_strokes.h"
#include "runtime/constants.h"

namespace merivane {

namespace {

constexpr double kThreeHalfPi = 1.5 * Pi;

// The 7: the bar's top (stroke 1) and lower edge (5), its left end closed in
// a point at (-93.2, 105) by strokes 6 and 7; the stem's outer (2) and inner
// (4) edges and its foot (3).
constexpr std::array<GlyphLine, 7> kLines7 = {{
    {{-78, 150}, {93.2, 150}, 15},
    {{-8, -150}, {93.2, 150}, 13},
    {{-8, -150}, {-33, -150}, 15},
    {{56.73, 116}, {-33, -150}, 13},
    {{56.73, 116}, {-78, 116}, 13},
    {{-93.2, 105}, {-78, 116}, 13},
    {{-93.2, 105}, {-78, 150}, 13},
}};

// The 5's top bar and the upper part of its slanted stem.
constexpr std::array<GlyphLine, 5> kLines5 = {{
    {{-26, 150}, {-73.505, 43.96}, 12},
    {{-26, 150}, {76, 150}, 12},
    {{-22, 114}, {-40.883, 72.134}, 13},
    {{-22, 114}, {60, 114}, 13},
    {{60, 114}, {76, 150}, 12},
}};

// The 5's bowl and tail, every arc clockwise: arcs 1 and 5 the outer edge,
// arcs 2, 3 and 4 the inner one; arcs 4 and 5 meet in the tail's point at
// (-80.888, -133.410). The last chord of arc 4 is passed from P7 to P8.
ChordChain Arc5Outer() {
    const double first = Pi / 2 - 30.27232398209092 / 180;
    const double last = kThreeHalfPi + 252.13989101217746 / 180;
    return ChordChain::Clockwise({-63, -58}, 132, first, TwoPi - last + first, 8, 15);
}

ChordChain Arc5TailInner() {
    const double first = TwoPi - (Pi / 2 - 141.80087381838948 / 180);
    const double last = kThreeHalfPi - 55.62585634581404 / 180;
    return ChordChain::Clockwise({-45, -21}, 118, first, first - last, 8, 11,
                                 {ChordOverride::Ends(8, true)});
}

ChordChain Arc5TailOuter() {
    const double first = kThreeHalfPi + 234.6716305462882 / 180;
    const double last = kThreeHalfPi - 110.70036318085108 / 180;
    return ChordChain::Clockwise({-25.5, -55}, 96, first, first - last, 8, 11);
}

const std::array<ChordChain, 5> kArcs5 = {
    Arc5Outer(),
    ChordChain::Clockwise({-81.5, -90}, 134.2, Pi / 2 - 10.73001546195738 / 180,
                          233.25980194917327 / 180, 8, 12),
    ChordChain::Clockwise({-2, -71}, 52.5, Pi / 2 - 249.39822310303168 / 180,
                          156.75168184284894 / 180, 8, 8),
    Arc5TailInner(),
    Arc5TailOuter(),
};

}  // namespace

void DrawDigit5(GlyphPen& pen) {
    pen.lines(kLines5);
    pen.chains(kArcs5);
}

void DrawDigit7(GlyphPen& pen) {
    pen.lines(kLines7);
}

}  // namespace merivane
