#include "glyphs/hour_numbers.h"

#include <cmath>
#include <optional>

#include "app/application.h"
#include "engines/geometry/shadow_point.h"
#include "glyphs/hour_number_point.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

enum class Figures { RomanWhileTicked, Arabic };

// The number a box starts with, or nothing when it cannot be read.
std::optional<double> Read(const TextBox& box) {
    std::optional<double> value;
    Attempt([&] { value = Val(box.text()); });
    return value;
}

void drawFigure(Application& app, Figures figures, PlanePoint p, int n) {
    const bool roman =
        figures == Figures::RomanWhileTicked && app.mdiForm1.ckRomani.value() == CheckBox::kTicked;
    const Services::FigureRoutine& routine =
        roman ? app.services.NumeroRomano : app.services.NumeroArabo;
    if (!routine) {
        return;
    }
    if (roman) {
        routine(app, p.X, p.Y, Pi / 2, n, 1);
    } else {
        routine(app, p.X, p.Y, 90, n, n >= 10 ? 2 : 1);
    }
}

void PlaceHourNumbers(Application& app, Figures figures) {
    MDIForm1& f = app.mdiForm1;
    DatiQuadrante& dati = app.dati;
    const std::optional<double> inclination = Read(f.txtInc);
    if (!inclination || *inclination != 0) {
        return;
    }
    const int e = f.ck_Etna.value() == CheckBox::kTicked ? 1 : 0;
    if (const std::optional<double> declination = Read(f.txtDec)) {
        dati.DeclinazioneDigitata = *declination;
    }
    const std::optional<double> longitude = Read(f.txtLonG);
    if (longitude) {
        dati.CorrezioneLongitudine = std::fabs(*longitude);
        // The zone meridian lies 15 degrees east; the longitude is west positive.
        dati.CorrezioneFuso = 15 + *longitude;
    }
    const std::optional<double> delta = Read(f.txtDelta);
    if (longitude) {
        dati.Longitudine = *longitude;
    }
    // Without its day line, or without the zone correction it asks for, no
    // hour has a place.
    if (!delta || (e == 1 && !longitude)) {
        return;
    }

    const ShadowPlane wall = VerticalWall(dati.LatitudineRad, dati.DeclinazioneRad, dati.Ortostilo);
    for (int t = -90; t <= 90; t += 15) {
        dati.DeclinazioneSole = *delta;
        const double sunDeclination = *delta * Pi / 180;
        const double hourAngle = (t - e * dati.CorrezioneFuso) * Pi / 180;
        const std::optional<PlanePoint> p =
            HourNumberPoint(wall, dati.FattoreUnita, sunDeclination, hourAngle);
        if (!p || p->Y > 0) {
            continue;
        }
        int n = 12 + t / 15;
        if (n > 12) {
            n -= 12;
        }
        Attempt([&] { drawFigure(app, figures, *p, n); });
    }
}

}  // namespace

void NumeriRomani(Application& app) {
    PlaceHourNumbers(app, Figures::RomanWhileTicked);
}

void NumeriArabi(Application& app) {
    PlaceHourNumbers(app, Figures::Arabic);
}

}  // namespace merivane
