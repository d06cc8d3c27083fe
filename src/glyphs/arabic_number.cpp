#include "glyphs/arabic_number.h"

#include <cmath>
#include <string>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "geometry/plane_point.h"
#include "glyphs/digit_3.h"
#include "glyphs/digit_frame.h"
#include "glyphs/digit_routines.h"
#include "glyphs/glyph_scope.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"

namespace merivane {

namespace {

constexpr double kDivisor = 2;
// A digit's anchor lies this far from the number's point, in glyph units of
// the writer's half-height.
constexpr double kDigitOffset = 110.0 / 150;

void drawDigit(const RunContext& run, const DigitRoutine& routine, PlanePoint anchor, double d,
               double a) {
    if (routine) {
        routine(run, anchor.X, anchor.Y, a, d, kDivisor);
    }
}

}  // namespace

const DigitRoutines& ProgramDigitRoutines() {
    static const DigitRoutines routines = [] {
        DigitRoutines built;
        built.Cifra3 = Cifra3;
        built.Cifre0124 = Cifre0124;
        built.Cifre5679 = Cifre5679;
        built.Cifra8 = Cifra8;
        return built;
    }();
    return routines;
}

DigitSlot FirstDigitRoutine(double d) {
    if (d < 5) {
        return d == 3 ? &DigitRoutines::Cifra3 : &DigitRoutines::Cifre0124;
    }
    return d == 8 ? &DigitRoutines::Cifra8 : &DigitRoutines::Cifre5679;
}

void NumeroArabo(const RunContext& run, double x, double y, double angle, double N, int k) {
    WriteArabicNumber(run, x, y, angle, N, k, ProgramDigitRoutines());
}

void WriteArabicNumber(const RunContext& run, double x, double y, double angle, double N, int k,
                       const DigitRoutines& routines) {
    const DialInputs& in = run.in();
    const double a = angle * Pi / 180;
    const std::string text = Str(N);  // a blank before a number that is not negative
    const double halfHeight = ArabicDigitHeight(in, run.dati.FattoreUnita) / 2;
    const double dx = (k - 1) * std::sin(a) * kDigitOffset * halfHeight;
    const double dy = (k - 1) * std::cos(a) * kDigitOffset * halfHeight;

    // The whole number is one figure: its digits keep their order when a
    // southern dial is mirrored.
    const GlyphScope glyph(run, {x, y}, a);
    const double first = Val(text.substr(0, 2));
    drawDigit(run, routines.*FirstDigitRoutine(first), {x - dx, y + dy}, first, a);

    if (k == 2) {
        const double second = Val(text.substr(text.size() - 1));
        drawDigit(run, routines.Cifre0124, {x + dx, y - dy}, second, a);
    }
}

}  // namespace merivane
