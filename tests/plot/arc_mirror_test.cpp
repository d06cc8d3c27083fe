// Arcs mirrored with the drawing.

#include "plot/arc_mirror.h"

#include <gtest/gtest.h>

#include "runtime/constants.h"

namespace merivane {
namespace {

TEST(MirroredArc, SwapsAndMirrorsTheEnds) {
    struct Case {
        const char* what;
        double start, end, invX, invY;
        ArcAngles mirrored;
    };
    const double q = HalfPi;
    // Mirroring in X builds the new start from the old end and the new end from the old start,
    // each reflected: q to Pi becomes Pi - Pi, written TwoPi, and Pi - q. A negative angle keeps
    // its sign on the end it moves to, and the arc from 1 to 0, a whole circle, comes back
    // unchanged.
    const Case cases[] = {
        {"not inverted", q, Pi, 1, 1, {q, Pi}},
        {"upper left to upper right (X)", q, Pi, -1, 1, {TwoPi, Pi - q}},
        {"upper left to lower left (Y)", q, Pi, 1, -1, {Pi, TwoPi - q}},
        {"upper left to lower right (both)", q, Pi, -1, -1, {TwoPi - (Pi - q), TwoPi}},
        {"across the start of the turn (X)", TwoPi - 0.5, 0.5, -1, 1, {Pi - 0.5, Pi + 0.5}},
        {"a radius moves with its end (X)", -q, Pi, -1, 1, {TwoPi, -(Pi - q)}},
        {"both radii (Y)", -q, -Pi, 1, -1, {-(TwoPi - Pi), -(TwoPi - q)}},
        {"a whole circle stays whole", 1, 0, -1, -1, {1, 0}},
    };
    for (const Case& c : cases) {
        const ArcAngles got = MirroredArc(c.start, c.end, c.invX, c.invY);
        // The 1e-12 tolerance covers rounding in sums such as TwoPi - (Pi - q).
        EXPECT_NEAR(got.start, c.mirrored.start, 1e-12) << c.what;
        EXPECT_NEAR(got.end, c.mirrored.end, 1e-12) << c.what;
    }
}

}  // namespace
}  // namespace merivane
