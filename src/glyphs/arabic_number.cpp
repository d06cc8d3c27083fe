#include "glyphs/arabic_number.h"

#include <cmath>
#include <string>

#include "app/dial_inputs.h"
#include "app/session.h"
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

void drawDigit(Session& app, const DigitRoutine& routine, double d, double a) {
    if (routine) {
        routine(app, app.dati.RettaX1, app.dati.RettaY1, a, d, kDivisor);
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

void NumeroArabo(Session& app, double x, double y, double angle, double N, int k) {
    WriteArabicNumber(app, x, y, angle, N, k, ProgramDigitRoutines());
}

void WriteArabicNumber(Session& app, double x, double y, double angle, double N, int k,
                       const DigitRoutines& routines) {
    const DialInputs in = ReadDialInputs(app.mdiForm1);
    const double a = angle * Pi / 180;
    const std::string text = Str(N);  // a blank before a number that is not negative
    const double halfHeight = ArabicDigitHeight(in, app.dati.FattoreUnita) / 2;
    const double dx = (k - 1) * std::sin(a) * kDigitOffset * halfHeight;
    const double dy = (k - 1) * std::cos(a) * kDigitOffset * halfHeight;

    // The whole number is one figure: its digits keep their order when a
    // southern dial is mirrored.
    const GlyphScope glyph(app, {x, y}, a);
    const double first = Val(text.substr(0, 2));
    app.dati.RettaX1 = x - dx;
    app.dati.RettaY1 = y + dy;
    drawDigit(app, routines.*FirstDigitRoutine(first), first, a);

    if (k == 2) {
        const double second = Val(text.substr(text.size() - 1));
        app.dati.RettaX1 = x + dx;
        app.dati.RettaY1 = y - dy;
        drawDigit(app, routines.Cifre0124, second, a);
    }
}

}  // namespace merivane
