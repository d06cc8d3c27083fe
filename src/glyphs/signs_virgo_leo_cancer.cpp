// Virgo, Leo and Cancer: outlines whose curves are chains of chords, with
// Virgo's humps as true arcs and the circles inside Leo's and Cancer's loops.
// Each ends at its first run-time error.

#include "glyphs/leo_construction.h"
#include "glyphs/zodiac_sign.h"
#include "glyphs/zodiac_signs.h"
#include "runtime/constants.h"

namespace merivane {

namespace {

// A chain of n chords on the circle of radius r about `centre` from the glyph
// angle `start` over `sweep` (degrees), drawn from its end back to its start.
ChordChain FromEnd(GlyphPoint centre, double r, double start, double sweep, int n, int colour) {
    return ChordChain{centre, r, DegreesToRadians(start), DegreesToRadians(sweep), n, colour}
        .fromEnd();
}

// Virgo: three legs joined at the top by four humps, the first ending in a
// hook, and a tail that leaves the fourth hump, crosses the third leg and
// ends in a point at the bottom of the box.
SignDescription Virgo() {
    const auto hump = [](double u, double r) { return SignArc{{u, 21}, r, 9, 0, Pi}; };
    return SignDescription{
        SignErrors::EndSign,
        0,
        {
            hump(-21, 7),
            hump(-7, 7),
            hump(7, 7),
            hump(21, 7),
            hump(-24, 4),
            hump(-10, 4),
            hump(4, 4),
            hump(18, 4),
            SignLine{{-20, 21}, {-20, -18}, 9},
            SignLine{{-14, -18}, {-20, -18}, 9},
            SignLine{{-6, 21}, {-6, -18}, 9},
            SignLine{{0, -18}, {-6, -18}, 9},
            // The third leg's edges break where the tail crosses them.
            SignLine{{8, -16.45105673}, {8, -18}, 11},
            SignLine{{8, 21}, {8, -10.92651036}, 11},
            SignLine{{14, -18}, {8, -18}, 11},
            SignLine{{-14, 21}, {-14, -18}, 12},
            SignLine{{0, 21}, {0, -18}, 12},
            SignLine{{14, 21}, {14, -3.979991994}, 12},
            SignLine{{14, -10.30495169}, {14, -18}, 12},
            // The tail's inner and outer edges, upper parts, then lower parts
            // down to the bottom point (1.703535, -28).
            FromEnd({-21, 21}, 43, 0, -45, 6, 3),
            FromEnd({-14, 21}, 42, 0, -49.39870536, 6, 3),
            FromEnd({39.01569537, -40.8516446}, 39.46342671, 130.60129466, 30.39316261, 6, 3),
            FromEnd({28, -28}, 26.29646456, 135, 45, 6, 3),
        }};
}

// Leo: two concentric upper arcs, two tail arcs down into the lower right
// corner, two connecting arcs down to the loop, and the loop's ring with a
// circle inside it. The start angles and sweeps are where the construction's
// circles touch or meet.
SignDescription Leo() {
    const LeoConstruction c = WorkOutLeo();
    const GlyphPoint outerTailCentre{28, c.outerTail - 28};
    const GlyphPoint innerTailCentre{28, c.innerTail - 28};
    return SignDescription{SignErrors::EndSign,
                           0,
                           {
                               FromEnd(outerTailCentre, c.outerTail, 133.779113, 136.220886, 6, 3),
                               FromEnd(c.upperCentre, 11.5665, -42.388113, 202.78137, 6, 3),
                               FromEnd(innerTailCentre, c.innerTail, 137.611887, 132.388113, 6, 3),
                               SignCircle{{-17, -13}, 8, 2},
                               FromEnd(c.connectingCentre, 30, 157.218634, 46.35323111, 6, 3),
                               FromEnd({-16, -12.5}, 12, 70.917091, 312.654774, 12, 3),
                               FromEnd(c.upperCentre, 16.5665, -46.2208864, 202.7813656, 6, 5),
                               FromEnd(c.connectingCentre, 30 + 5, 157.218634, 31.7482095, 6, 15),
                           }};
}

// Cancer: two loops side by side, each a ring with a circle inside, and two
// tails, each leaving one loop's ring and ending against the other loop. The
// design lies along the diagonal of its box, so the sign turns by 45 degrees
// less than the direction: upright, a direction phi on the drawing is
// phi + 45 degrees of the design.
SignDescription Cancer() {
    constexpr double upright = 45;  // design degrees of drawing direction 0 when upright
    // A ring's points lie every 15 degrees clockwise from straight up on the
    // upright drawing; a run of `chords` chords from point `first` on.
    const auto ringRun = [&](GlyphPoint centre, int first, int chords) {
        const double start = 90 - 15.0 * first + upright;
        return ChordChain{centre, 12.5, DegreesToRadians(start), DegreesToRadians(-15.0 * chords),
                          chords, 12};
    };
    // The left ring's last chord is shorter: from point 20 on by 16.481496
    // degrees, to 46.481496 degrees short of straight left (upright), where
    // the upper tail leaves the ring.
    const ChordChain leftRingLast{{-15.5, -14},
                                  12.5,
                                  DegreesToRadians(90 - 15.0 * 20 + upright),
                                  DegreesToRadians(-16.481496),
                                  1,
                                  12};
    // Turned parts of the tails, from `start` (radians of the design) over
    // `sweep` radians.
    const auto tailArc = [](GlyphPoint centre, double r, double start, double sweep, int chords) {
        return ChordChain{centre, r, start, sweep, chords, 12};
    };
    constexpr double up = HalfPi, down = 3 * Pi / 2;
    return SignDescription{
        SignErrors::EndSign,
        -Pi / 4,
        {
            ringRun({-15.5, -14}, 0, 20),
            leftRingLast,
            // The right ring is open between its points 9 and 12, where the
            // lower tail leaves it.
            ringRun({15.5, 14}, 0, 9),
            ringRun({15.5, 14}, 12, 12),
            tailArc({-15.5, -14}, 14.5, down + DegreesToRadians(22.3590827),
                    DegreesToRadians(61.7173269) - DegreesToRadians(22.3590827), 4),
            tailArc({15.5, 14}, 14.5, up + DegreesToRadians(16.2261117), 0.79397148, 4),
            SignCircle{{-14, -14}, 8, 13},
            SignCircle{{14, 14}, 8, 13},
            tailArc({14, -14}, 42, up + DegreesToRadians(3.48315888), 1.50003736, 12),
            tailArc({-14, 14}, 42, down + DegreesToRadians(3.48315888), 1.50003736, 12),
            tailArc({10, -14}, 35.62, up + DegreesToRadians(11.775106715), 1.12122224, 12),
            tailArc({-10, 14}, 35.62, down + DegreesToRadians(11.775106), 1.12122224, 12),
        }};
}

}  // namespace

void SegnoVergine(const RunContext& run, double x, double y, double direction, double /*fourth*/) {
    static const SignDescription sign = Virgo();
    DrawZodiacSign(run, x, y, direction, sign);
}

void SegnoLeone(const RunContext& run, double x, double y, double direction, double /*fourth*/) {
    static const SignDescription sign = Leo();
    DrawZodiacSign(run, x, y, direction, sign);
}

void SegnoCancro(const RunContext& run, double x, double y, double direction, double /*fourth*/) {
    static const SignDescription sign = Cancer();
    DrawZodiacSign(run, x, y, direction, sign);
}

}  // namespace merivane
