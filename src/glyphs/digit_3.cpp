#include "glyphs/digit_3.h"

#include <array>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "glyphs/digit_frame.h"
#include "runtime/constants.h"

namespace merivane {

namespace {

// An arc of the 3 from its start angle to its end angle (glyph radians; the
// constants c/180 are radians as they stand, not degrees). A clockwise arc
// runs the long way round, ending in the direction of its end angle.
struct Arc3 {
    GlyphPoint centre;
    double radius;
    double start, end;
    bool clockwise;
    int colour;
};

const std::array<Arc3, 6> kArcs = {{
    {{-18, 73.5}, 63, Pi - 114.12250005885329 / 180, 311.74444879057637 / 180 + Pi, true, 10},
    {{-18, -63},
     75,
     Pi / 2 - 24.32965590185798 / 180,
     1.5 * Pi - 141.27135837655777 / 180,
     true,
     12},
    {{0, -56.6}, 93, Pi / 2 - 93.84725797254154 / 180, TwoPi, true, 12},
    {{0, 68}, 81, Pi - 100.26037955271099 / 180, TwoPi, true, 10},
    {{34, 70}, 47, 47.74344643888799 / 180 + 1.5 * Pi, TwoPi, false, 15},
    {{0, -56.6}, 93, 1.5 * Pi - 156.36262700857756 / 180, TwoPi, false, 3},
}};

void Draw3(GlyphPen& pen) {
    for (const Arc3& arc : kArcs) {
        const double sweep = arc.clockwise ? -(TwoPi - (arc.end - arc.start)) : arc.end - arc.start;
        pen.chain(ChordChain{arc.centre, arc.radius, arc.start, sweep, 8, arc.colour});
    }
}

}  // namespace

void Cifra3(const RunContext& run, double x, double y, double a, double, double kd) {
    const DialInputs& in = run.in();
    DrawDigit(run, DigitFrameAt(in, run.dati.FattoreUnita, {x, y}, a, kd), Draw3);
}

}  // namespace merivane
