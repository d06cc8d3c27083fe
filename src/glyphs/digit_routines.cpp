/*
 * Routes each Arabic digit other than the 3 to its outline routine. The digit value d picks a
 * glyph drawing function, and DrawDigit gets that function together with a frame that DigitFrameAt
 * builds from the anchor, the angle a, the dial's FattoreUnita and kd.
 */
#include "glyphs/digit_routines.h"

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "glyphs/digit_frame.h"
#include "glyphs/digit_glyphs.h"
#include "runtime/constants.h"

namespace merivane {

namespace {

using DigitGlyph = void (*)(GlyphPen&);

// The comparisons are exact on a double, so a d such as 2.0000001, 3 or -1 matches none of them
// and falls through to the 1.
DigitGlyph GlyphOf0124(double d) {
    if (d == 1) {
        return DrawDigit1;
    }
    if (d == 2) {
        return DrawDigit2;
    }
    if (d == 4) {
        return DrawDigit4;
    }
    if (d == 0) {
        return DrawDigit0;
    }
    return DrawDigit1;
}

}  // namespace

void Cifre0124(const RunContext& run, double x, double y, double a, double d, double kd) {
    const DialInputs& in = run.in();
    DrawDigit(run, DigitFrameAt(in, run.dati.FattoreUnita, {x, y}, a, kd), GlyphOf0124(d));
}

void Cifre5679(const RunContext& run, double x, double y, double a, double d, double kd) {
    const DialInputs& in = run.in();
    const double U = run.dati.FattoreUnita;
    // The 9 reuses the 6's chain geometry in a frame turned by pi; a + Pi is only passed on, so
    // the caller's a is unchanged.
    if (d == 9) {
        DrawDigit(run, DigitFrameAt(in, U, {x, y}, a + Pi, kd), DrawDigit9);
        return;
    }
    // Any d other than 6, 7 or 9 draws the 5, for example d = 8 or 5.5.
    const DigitGlyph glyph = d == 6 ? DrawDigit6 : d == 7 ? DrawDigit7 : DrawDigit5;
    DrawDigit(run, DigitFrameAt(in, U, {x, y}, a, kd), glyph);
}

// The digit argument is unnamed and ignored; only the frame varies.
void Cifra8(const RunContext& run, double x, double y, double a, double, double kd) {
    const DialInputs& in = run.in();
    DrawDigit(run, DigitFrameAt(in, run.dati.FattoreUnita, {x, y}, a, kd), DrawDigit8);
}

}  // namespace merivane
