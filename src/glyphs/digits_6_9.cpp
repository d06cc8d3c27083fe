#include <array>

#include "glyphs/digit_glyphs.h"
#include "glyphs/glyph_strokes.h"
#include "runtime/constants.h"

namespace merivane {

namespace {

// The first angles of the 6's four chains (glyph radians) and the angles
// where the first two end.
constexpr double kFirst1 = Pi;
constexpr double kFirst2 = Pi / 2 + 245.6477269608334 / 180;
constexpr double kFirst3 = TwoPi;
constexpr double kFirst4 = Pi / 2 + 176.00772844035 / 180;
constexpr double kLast1 = Pi / 2 + 18.834287783701562 / 180;
constexpr double kLast2 = Pi / 2 + 56.54207042742661 / 180;

// The hole of the bowl.
constexpr GlyphPoint kHoleCentre{0, -75};
constexpr double kHoleRadius = 64;
constexpr int kHoleColour = 14;

// Clockwise chains: the outer (1) and inner (2) edge of the stem up to the
// top right corner (93.2, 150), the lower half of the bowl's outer edge (3)
// and the inner edge over the top of the bowl (4). The 6 forms each sweep
// from the angle where its chain ends; the 9 holds the same sweeps as
// constants.
ChordChain Chain1(double sweep) {
    return ChordChain::Clockwise({114.938, -57}, 208.138, kFirst1, sweep, 8, 12);
}
ChordChain Chain2(double sweep) {
    return ChordChain::Clockwise({160.45, -57}, 217.65, kFirst2, sweep, 8, 10);
}
ChordChain Chain3(double sweep) {
    return ChordChain::Clockwise({0, -57}, 93.2, kFirst3, sweep, 8, 8);
}
ChordChain Chain4(double sweep) {
    return ChordChain::Clockwise({13.5, -57}, 79.7, kFirst4, sweep, 8, 13);
}

const std::array<ChordChain, 4> kChains6 = {
    Chain1(kFirst1 - kLast1),
    Chain2(kFirst2 - kLast2),
    Chain3(kFirst3 - Pi),
    Chain4(TwoPi - (TwoPi - kFirst4)),
};

const std::array<ChordChain, 4> kChains9 = {
    Chain1(263.90905107629845 / 180),
    Chain2(189.1056565334068 / 180),
    Chain3(3.141592654),
    Chain4(kFirst4 - 0),
};

}  // namespace

void DrawDigit6(GlyphPen& pen) {
    pen.chains(kChains6);
    // The hole as an arc from the glyph angle 2 pi round to where chain 4
    // starts, then as the whole circle drawn over it.
    pen.trueArc(kHoleCentre, kHoleRadius, kHoleColour, TwoPi, kFirst4);
    pen.circle(kHoleCentre, kHoleRadius, kHoleColour);
}

void DrawDigit9(GlyphPen& pen) {
    pen.chains(kChains9);
    pen.circle(kHoleCentre, kHoleRadius, kHoleColour);
}

}  // namespace merivane
