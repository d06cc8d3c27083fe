#include "glyphs/hour_numbers.h"

#include <cmath>
#include <optional>

#include "app/session.h"
#include "engines/vertical/hour_figure.h"
#include "geometry/hemisphere.h"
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

// Roman while ckRomani is ticked, for the Roman box's routine.
HourFigure figureOf(const Session& app, Figures figures) {
    return figures == Figures::RomanWhileTicked &&
                   app.mdiForm1.ckRomani.value() == CheckBox::kTicked
               ? HourFigure::Roman
               : HourFigure::Arabic;
}

void PlaceHourNumbers(Session& app, Figures figures) {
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

    // txtDelta is the sun's true declination; a southern dial is drawn as its
    // northern twin, whose day line of that sun has the other sign.
    const double twinDelta = *delta * HemisphereOf(dati.SegnoEmisfero);
    ForEachHourFigure(dati, twinDelta, e * dati.CorrezioneFuso, [&](PlanePoint p, int n) {
        Attempt([&] { DrawHourFigure(app, figureOf(app, figures), p, n); });
    });
}

}  // namespace

void NumeriRomani(Session& app) {
    PlaceHourNumbers(app, Figures::RomanWhileTicked);
}

void NumeriArabi(Session& app) {
    PlaceHourNumbers(app, Figures::Arabic);
}

}  // namespace merivane
