#include <array>

#include "glyphs/digit_glyphs.h"
#include "glyphs/glyph_strokes.h"
#include "runtime/constants.h"

namespace merivane {

namespace {

// The quarter turns of the 0 as it holds them.
constexpr double kUp = 3.141592654 / 2;
constexpr double kDown = 9.424777962 / 2;

// An arc of the 0, run clockwise from its first angle to its last (glyph
// radians): the chain turns through first - last, or, where the last angle
// lies past a full turn, through (2 pi - last) + first.
ChordChain Arc0(GlyphPoint centre, double radius, double first, double last, int chords,
                int colour) {
    const double sweep = last < first ? first - last : (TwoPi - last) + first;
    return ChordChain::Clockwise(centre, radius, first, sweep, chords, colour);
}

// Outer outline: the side arcs of radius 211 meet the top and bottom arcs of
// radius 66.75 at (+-51.12, +-126.17); inner outline: radii 350 and 31.2,
// meeting at (+-28.69, +-120.25).
const std::array<ChordChain, 8> kArcs0 = {
    Arc0({118, 0}, 211, kDown - 0.929831, kUp + 0.929831, 8, 14),        // outer, left
    Arc0({0, 83.25}, 66.75, kUp + 0.872364, kUp - 0.872364, 8, 15),      // outer, top
    Arc0({300, 0}, 350, kDown - 1.220066, kUp + 1.220066, 8, 13),        // inner, left
    Arc0({0, 108}, 31.2, kUp + 1.167158, kUp - 1.167158, 6, 6),          // inner, top
    Arc0({0, -83.25}, 66.75, kDown + 0.872364, kDown - 0.872364, 8, 5),  // outer, bottom
    Arc0({0, -108}, 31.2, kDown + 1.167158, kDown - 1.167158, 6, 7),     // inner, bottom
    Arc0({-118, 0}, 211, kUp - 0.929831, kDown + 0.929831, 8, 14),       // outer, right
    Arc0({-300, 0}, 350, kUp - 1.220066, kDown + 1.220066, 8, 13),       // inner, right
};

}  // namespace

void DrawDigit0(GlyphPen& pen) {
    pen.chains(kArcs0);
}

}  // namespace merivane
