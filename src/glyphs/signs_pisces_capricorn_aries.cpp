// The three signs whose arcs are chains of six chords worked out in place:
// Pisces, Capricorn and Aries. Each ends at its first run-time error.

#include "glyphs/zodiac_sign.h"
#include "glyphs/zodiac_signs.h"
#include "runtime/constants.h"

namespace merivane {

namespace {

// A chain of six chords on the circle of radius r about `centre` from the
// glyph angle `from` to `to` (degrees), P0 at `from`.
ChordChain SixChords(GlyphPoint centre, double r, double from, double to, int colour,
                     std::vector<ChordOverride> overrides = {}) {
    const double start = DegreesToRadians(from);
    return ChordChain{
        centre, r, start, DegreesToRadians(to) - start, 6, colour, std::move(overrides)};
}

// Pisces: two crescents back to back, their horns in the corners of the box,
// and a small circle between them. Every chain runs from the u axis (P0) to a
// corner; its sweep is the direction from the centre of the left arc of the
// same radius to the corner (-28, 28), worked out as the sign is drawn.
SignDescription Pisces() {
    // Chords 1 and 3 are passed from their later end, the others from their
    // earlier one: P1->P0, P1->P2, P3->P2, P3->P4, P4->P5, P5->P6.
    const std::vector<ChordOverride> ends = {
        ChordOverride::Ends(1, false), ChordOverride::Ends(2, true), ChordOverride::Ends(3, false),
        ChordOverride::Ends(4, true), ChordOverride::Ends(6, true)};
    const GlyphPoint corner{-28, 28};
    // A chain from the u axis at `start` (radians) opening by `sense` times
    // the slope angle seen from the left centre of its radius.
    const auto crescentEdge = [&](double leftCentreU, double r, double centreU, double start,
                                  double sense) {
        return SlopeChain{
            ChordChain{{centreU, 0}, r, start, 0, 6, 11, ends}, {leftCentreU, 0}, corner, sense};
    };
    constexpr double farCentre = 44.5, farRadius = 32.5;
    constexpr double nearCentre = 34.8181818, nearRadius = 28.8181818;
    return SignDescription{SignErrors::EndSign,
                           0,
                           {
                               crescentEdge(-farCentre, farRadius, -farCentre, 0, 1),
                               crescentEdge(-farCentre, farRadius, -farCentre, 0, -1),
                               crescentEdge(-farCentre, farRadius, farCentre, Pi, -1),
                               crescentEdge(-farCentre, farRadius, farCentre, Pi, 1),
                               crescentEdge(-nearCentre, nearRadius, -nearCentre, 0, 1),
                               crescentEdge(-nearCentre, nearRadius, -nearCentre, 0, -1),
                               crescentEdge(-nearCentre, nearRadius, nearCentre, Pi, -1),
                               crescentEdge(-nearCentre, nearRadius, nearCentre, Pi, 1),
                               SignCircle{{0, 0}, 6, 11},
                           }};
}

// Capricorn: a bar pointed at its right end, a stem curving down to the left,
// a loop at the lower right and a tail sweeping to a point at the lower left;
// two closed contours, the outer one and the loop's hole.
SignDescription Capricorn() {
    // Most chains of the loop and the tail end in two chords of colour 15.
    const std::vector<ChordOverride> lastTwoWhite = {ChordOverride::Colour(5, 15),
                                                     ChordOverride::Colour(6, 15)};
    const GlyphPoint stemCorner{2.06527491, 12.10448379};
    const GlyphPoint barTip{15.40319669, 28};
    const GlyphPoint barCorner{-21, 24};
    return SignDescription{
        SignErrors::EndSign,
        0,
        {
            SixChords({28, -5}, 36, 175.566805, 129.64505, 15),
            SixChords({9, -5}, 17, 270, 180.41447, 11, lastTwoWhite),
            SixChords({9, -5}, 14, 176.60659, 270, 11, lastTwoWhite),
            SixChords({9, -13.5}, 8.5, 360, 270, 11, lastTwoWhite),
            SixChords({9, -13.5}, 5.5, 270, 360, 11, lastTwoWhite),
            SixChords({4, -13.5}, 13.5, 90, 0, 11, lastTwoWhite),
            SixChords({4, -13.5}, 10.5, 90, 0, 11, {ChordOverride::Colour(4, 15)}),
            SixChords({4, -33}, 33, 160.528779, 111.123075, 11, lastTwoWhite),
            SixChords({4, -33}, 33, 105.4286, 90, 11, lastTwoWhite),
            SixChords({4, -37.97368421}, 34.97368421, 152.823416, 110.066, 15),
            SixChords({4, -37.97368421}, 34.97368421, 104.87045, 90, 15),
            SixChords({28, -9.65733}, 33.85538, 165.51504, 140, 15),
            SignLine{stemCorner, barTip, 14},
            SignPoint{stemCorner, 14},
            SignLine{barCorner, barTip, 15},
            SixChords({12, -64}, 87, 114.44333, 94.594556, 15),
            SignLine{barCorner, {-24, 15.20227269}, 13},
            SignPoint{barCorner, 14},
        }};
}

// Aries: two horns rising together from the bottom middle of the box and
// flaring out into its upper corners, one closed outline of four chains.
SignDescription Aries() {
    constexpr double outerSweep = 53.130102354;  // the angle whose tangent is 4/3
    constexpr double innerFrom = 63.434948, innerTo = 26.56505;
    return SignDescription{SignErrors::EndSign,
                           0,
                           {
                               SixChords({70, -28}, 70, 180, 180 - outerSweep, 15),
                               SixChords({-70, -28}, 70, 0, outerSweep, 15),
                               SixChords({56, -28}, 62.6099, 180 - innerFrom, 180 - innerTo, 15),
                               SixChords({-56, -28}, 62.6099, innerFrom, innerTo, 15),
                           }};
}

}  // namespace

void SegnoPesci(const RunContext& run, double x, double y, double direction, double /*fourth*/) {
    static const SignDescription sign = Pisces();
    DrawZodiacSign(run, x, y, direction, sign);
}

void SegnoCapricorno(const RunContext& run, double x, double y, double direction,
                     double /*fourth*/) {
    static const SignDescription sign = Capricorn();
    DrawZodiacSign(run, x, y, direction, sign);
}

void SegnoAriete(const RunContext& run, double x, double y, double direction, double /*fourth*/) {
    static const SignDescription sign = Aries();
    DrawZodiacSign(run, x, y, direction, sign);
}

}  // namespace merivane
