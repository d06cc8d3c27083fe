#include "engines/general/hour_systems.h"

#include <cmath>
#include <optional>

#include "app/application.h"
#include "engines/general/frame.h"
#include "engines/general/line_tracing.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

struct HourSystem {
    // The sun's hour angle (radians) at hour h of the system on a day whose
    // semi-diurnal arc is H0 (radians).
    double (*hourAngle)(double h, double H0);
    // Hours counted from sunrise or sunset exist only while the sun is up.
    bool whileTheSunIsUp;
    int colour;
    const char* layer;
};

constexpr HourSystem kItalic{[](double h, double H0) { return (Pi * h / 12 + H0) - TwoPi; }, true,
                             12, "Ita"};
constexpr HourSystem kBabylonian{[](double h, double H0) { return Pi * h / 12 - H0; }, true, 11,
                                 "Bab"};
constexpr HourSystem kTemporary{[](double h, double H0) { return (h / 6 - 1) * H0; }, false, 3,
                                "Temp"};

// The hours the lines stand at, from the first to the last in steps of 1/F.
struct HourRange {
    double first = 0;
    double last = 0;
    double step = 0;
};

// The typed hours TxtInizio to TxtFine, or the temporary hours 0 to 12, in
// steps of 1/F, F from TxtFraz (0 meaning whole hours). Empty when a box
// cannot be read: the lines would stand at hours nobody typed.
std::optional<HourRange> readRange(const MDIForm1& f, bool typedHours) {
    HourRange range{0, 12, 0};
    double F = 0;
    if (!Attempt([&] { F = Val(f.TxtFraz.text()); })) {
        return std::nullopt;
    }
    if (F == 0) {
        F = 1;
    }
    range.step = 1 / F;
    if (typedHours && !(Attempt([&] { range.first = Val(f.TxtInizio.text()); }) &&
                        Attempt([&] { range.last = Val(f.TxtFine.text()); }))) {
        return std::nullopt;
    }
    return range;
}

void traceHourLines(Application& app, const HourSystem& system, bool typedHours) {
    DatiQuadrante& dati = app.dati;
    dati.FattoreUnita = app.mdiForm1.ChCentimetro.value() == CheckBox::kTicked ? 0.001 : 1;
    const DialFrame frame = ReadFrame(app);
    const std::optional<HourRange> range = readRange(app.mdiForm1, typedHours);
    // A step of 0 or less would run for ever or backwards: nothing is drawn.
    if (!range || !(range->step > 0)) {
        return;
    }

    LineState line;
    // The counter advances by repeated addition, so rounding decides whether
    // a last hour that is a multiple of the step is reached.
    double h = range->first;
    for (int lines = 0; lines < kMostHourLines && h <= range->last; ++lines) {
        for (dati.DeclinazioneSole = -23.445; dati.DeclinazioneSole <= 23.445;
             dati.DeclinazioneSole += 0.05) {
            const double d = dati.DeclinazioneSole * Pi / 180;
            // The sunrise and sunset of the dial as first entered.
            const double x = -std::tan(dati.LatitudineIniziale) * std::tan(d);
            if (!(std::fabs(x) < 1)) {
                continue;  // polar day or polar night
            }
            const double H0 = HalfPi - std::atan(x / std::sqrt(1 - x * x));
            const double t = system.hourAngle(h, H0) + dati.DifferenzaLongitudine;
            if (system.whileTheSunIsUp && std::fabs(t) > H0) {
                continue;
            }
            line.TracciaCampione(app, frame, d, t, system.colour, system.layer, HorizonRule::Full);
        }
        line.endLine();
        const double next = h + range->step;
        if (next == h) {
            break;  // a step too small to move the counter
        }
        h = next;
    }
}

}  // namespace

void OreItalicheDiretta(Application& app) {
    traceHourLines(app, kItalic, true);
}

void OreBabilonicheDiretta(Application& app) {
    traceHourLines(app, kBabylonian, true);
}

void OreTemporarieDiretta(Application& app) {
    traceHourLines(app, kTemporary, false);
}

}  // namespace merivane
