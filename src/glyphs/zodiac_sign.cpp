/*
 * Gathers a sign's strokes, in glyph units, into a GlyphPen whose frame places them on the dial,
 * then hands them all to the plot at once. Each statement runs under the sign's error rule:
 * SkipStatement drops only the failing read or stroke, EndSign stops at the first error.
 */
#include "glyphs/zodiac_sign.h"

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "glyphs/glyph_canvas.h"
#include "glyphs/glyph_scope.h"
#include "plot/da_zoza.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

// Puts one stroke of a sign's table into the pen.
struct AddStroke {
    GlyphPen& pen;

    void operator()(const SignLine& s) const { pen.line(s.from, s.to, s.colour); }
    void operator()(const SignCircle& s) const { pen.circle(s.centre, s.radius, s.colour); }
    void operator()(const SignArc& s) const {
        pen.trueArc(s.centre, s.radius, s.colour, s.start, s.end);
    }
    void operator()(const ChordChain& s) const { pen.chain(s); }
    void operator()(const SlopeChain& s) const {
        // The slope comes from the pen's frame, which depends on the sign height, so the sweep can
        // only be worked out here and not in the table.
        ChordChain chain = s.chain;
        chain.sweep = s.sense * pen.frame().slopeAngle(s.from, s.to);
        pen.chain(chain);
    }
    void operator()(const SignPoint& s) const { pen.point(s.at, s.colour); }
};

// Runs one statement of a sign under its error rule.
template <class Statement>
void Run(SignErrors errors, Statement&& statement) {
    // EndSign calls the statement bare so that its error reaches the caller.
    if (errors == SignErrors::SkipStatement) {
        Attempt(std::forward<Statement>(statement));
    } else {
        std::forward<Statement>(statement)();
    }
}

}  // namespace

double ZodiacSignHeight(const DialInputs& in, double unitFactor) {
    return in.zodiacSize.value() * unitFactor;
}

void DrawZodiacSign(const RunContext& run, double x, double y, double direction,
                    const SignDescription& sign) {
    const DialInputs& in = run.in();
    // Stays 0 when a SkipStatement sign cannot read its height.
    double size = 0;
    Run(sign.errors, [&] { size = ZodiacSignHeight(in, run.dati.FattoreUnita); });
    const double a = direction * Pi / 180;
    const double half = size / 2;
    // Scale is half the height over 28 units: a 0.56 m sign gives 0.01 m per unit. turnOffset
    // turns the points only; the scope below gets the bare direction.
    GlyphPen pen(GlyphFrame::ZodiacSign({x, y}, half / kSignHalfHeightUnits, a + sign.turnOffset));
    for (const SignStroke& stroke : sign.strokes) {
        Run(sign.errors, [&] { std::visit(AddStroke{pen}, stroke); });
    }
    const GlyphScope glyph(run, {x, y}, a);
    DrawStrokes(run.plot, pen.strokes(),
                sign.errors == SignErrors::SkipStatement ? StrokeFailure::StrokeSkipped
                                                         : StrokeFailure::GlyphEnds);
}

}  // namespace merivane
