#include "engines/general/hour_systems.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/application.h"
#include "app/unit_factor.h"
#include "engines/general/frame.h"
#include "engines/general/line_tracing.h"
#include "engines/geometry/numerics.h"
#include "engines/geometry/sun_geometry.h"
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

constexpr HourSystem kItalic{ItalicHourAngle, true, 12, "Ita"};
constexpr HourSystem kBabylonian{BabylonianHourAngle, true, 11, "Bab"};
constexpr HourSystem kTemporary{TemporaryHourAngle, false, 3, "Temp"};

// The hours the lines of one call stand at: from the first to the last in
// steps of 1/F, within the hours [low, high] at which a line can stand at
// all. The counter advances by repeated addition, so rounding decides
// whether a last hour that is a multiple of the step is reached. A fraction
// that would give more than kMostHourLines lines is lowered to the largest
// whole number of lines an hour that stays within them: every hour of the
// range still gets its line, counted by multiplication so that each whole
// hour is met exactly.
class HourRange {
public:
    HourRange(double first, double last, double F, double low, double high) : step_(1 / F) {
        if (!(step_ > 0) || !(first <= last)) {
            return;  // a step of 0 or less would run for ever or backwards
        }
        if (first < low) {
            first += std::ceil((low - first) / step_) * step_;
        }
        last_ = std::min(last, high);
        if (!(first <= last_)) {
            return;
        }
        first_ = first;
        const double span = last_ - first;
        if (span * F >= kMostHourLines) {
            perHour_ = std::floor((kMostHourLines - 1) / span);
        }
        h_ = first;
    }

    // The hour of the current line; none past the last.
    std::optional<double> hour() const {
        if (!h_ || lines_ >= kMostHourLines || !(*h_ <= last_)) {
            return std::nullopt;
        }
        return h_;
    }

    void next() {
        ++lines_;
        if (perHour_) {
            h_ = first_ + lines_ / *perHour_;
            return;
        }
        const double after = *h_ + step_;
        // A step too small to move the counter would repeat the line.
        h_ = after == *h_ ? std::nullopt : std::optional<double>(after);
    }

private:
    double step_;
    double first_ = 0, last_ = 0;
    std::optional<double> perHour_;  // lines an hour, once the fraction is lowered
    std::optional<double> h_;        // none: no hour at all
    int lines_ = 0;
};

// The typed hours TxtInizio to TxtFine, or the temporary hours 0 to 12, in
// steps of 1/F, F from TxtFraz (0 meaning whole hours). Hours counted from
// sunrise or sunset have a line only while the hour angle, shifted by the
// longitude difference, lies between -H0 and H0, which keeps h within the
// 24 hours from -12 DifferenzaLongitudine / pi. Empty when a box cannot be
// read: the lines would stand at hours nobody typed.
std::optional<HourRange> readRange(const Application& app, const HourSystem& system,
                                   bool typedHours) {
    const MDIForm1& f = app.mdiForm1;
    double first = 0, last = 12, F = 0;
    if (!Attempt([&] { F = Val(f.TxtFraz.text()); })) {
        return std::nullopt;
    }
    if (F == 0) {
        F = 1;
    }
    if (typedHours && !(Attempt([&] { first = Val(f.TxtInizio.text()); }) &&
                        Attempt([&] { last = Val(f.TxtFine.text()); }))) {
        return std::nullopt;
    }
    double low = first, high = last;
    if (system.whileTheSunIsUp) {
        low = -12 * app.dati.DifferenzaLongitudine / Pi;
        high = low + 24;
    }
    return HourRange(first, last, F, low, high);
}

void traceHourLines(Application& app, const HourSystem& system, bool typedHours) {
    DatiQuadrante& dati = app.dati;
    SetUnitFactor(app);
    const DialFrame frame = ReadFrame(app);
    std::optional<HourRange> range = readRange(app, system, typedHours);
    if (!range) {
        return;
    }

    LineState line;
    for (std::optional<double> h = range->hour(); h; range->next(), h = range->hour()) {
        for (dati.DeclinazioneSole = -23.445; dati.DeclinazioneSole <= 23.445;
             dati.DeclinazioneSole += 0.05) {
            const double d = dati.DeclinazioneSole * Pi / 180;
            // The sunrise and sunset of the dial as first entered.
            const std::optional<double> H0 = SemiDiurnalArc(dati.LatitudineIniziale, d);
            if (!H0) {
                continue;  // polar day or polar night
            }
            const double t = FoldAngle(system.hourAngle(*h, *H0) + dati.DifferenzaLongitudine);
            if (system.whileTheSunIsUp && std::fabs(t) > *H0) {
                continue;
            }
            line.TracciaCampione(app, frame, d, t, system.colour, system.layer, HorizonRule::Full);
        }
        line.endLine();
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
