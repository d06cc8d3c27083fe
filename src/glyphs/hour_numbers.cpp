#include "glyphs/hour_numbers.h"

#include <optional>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/real_sky_of_dial.h"
#include "app/run_context.h"
#include "engines/vertical/hour_figure.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

enum class Figures { RomanWhileTicked, Arabic };

// The wall the numbers stand on: the plane the last drawing left in the dial
// state. Where the sky of that drawing is a level plane's wall while the
// dial state still holds the level plane itself (drawn as typed, or turned
// by "Trasforma" and not drawn since), that wall: at the colatitude, facing
// the pole, where the sky holds each real sun at its shadow on the plane.
DatiQuadrante WallOfLastDrawing(const DatiQuadrante& d, const RealSky& sky) {
    DatiQuadrante wall = d;
    if (sky.levelPlaneWall && d.InclinazioneRad != 0) {
        wall.LatitudineRad = HalfPi - d.LatitudineRad;
        wall.DeclinazioneRad = Pi;
        wall.InclinazioneRad = 0;
    }
    return wall;
}

// A box's number, or nothing when it cannot be read.
std::optional<double> Read(const BoxNumber& box) {
    std::optional<double> value;
    Attempt([&] { value = box.value(); });
    return value;
}

// Roman while ckRomani is ticked, for the Roman box's routine.
HourFigure figureOf(const DialInputs& in, Figures figures) {
    return figures == Figures::RomanWhileTicked && in.romanNumerals.ticked() ? HourFigure::Roman
                                                                             : HourFigure::Arabic;
}

void PlaceHourNumbers(const RunContext& run, Figures figures) {
    const DialInputs& in = run.in();
    DatiQuadrante& dati = run.dati;
    const std::optional<double> inclination = Read(in.inclination);
    if (!inclination || *inclination != 0) {
        return;
    }
    const int e = in.zoneTime.ticked() ? 1 : 0;
    if (const std::optional<double> declination = Read(in.declination)) {
        dati.DeclinazioneDigitata = *declination;
    }
    const std::optional<double> longitude = Read(in.longitude);
    const std::optional<double> delta = Read(in.sunDeclination);
    if (longitude) {
        dati.Longitudine = *longitude;
    }
    // Without its day line, or without the zone correction it asks for, no
    // hour has a place.
    if (!delta || (e == 1 && !longitude)) {
        return;
    }

    // txtDelta is the sun's true declination: the figures stand where the
    // last drawing holds that sun.
    const RealSky sky = RealSkyOfLastDrawing(dati);
    // The zone meridian lies 15 degrees east; the longitude is west positive.
    const double zoneDegrees = e == 1 ? 15 + *longitude : 0;
    DatiQuadrante wall = WallOfLastDrawing(dati, sky);
    ForEachHourFigure(wall, sky, *delta, zoneDegrees, [&](PlanePoint p, int n) {
        Attempt([&] { DrawHourFigure(run, figureOf(in, figures), p, n); });
    });
    dati.DeclinazioneSole = wall.DeclinazioneSole;
}

}  // namespace

void NumeriRomani(const RunContext& run) {
    PlaceHourNumbers(run, Figures::RomanWhileTicked);
}

void NumeriArabi(const RunContext& run) {
    PlaceHourNumbers(run, Figures::Arabic);
}

}  // namespace merivane
