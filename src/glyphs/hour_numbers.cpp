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
    // last drawing holds that sun, on the wall that holds its shadows.
    const RealSky sky = RealSkyOfLastDrawing(dati);
    const LastDrawingWall drawn = WallOfLastDrawing(dati);
    DatiQuadrante wall = dati;
    wall.LatitudineRad = drawn.latitude;
    wall.DeclinazioneRad = drawn.declination;
    // The zone meridian lies 15 degrees east of Greenwich; the longitude is
    // west positive.
    const double zoneDegrees = (e == 1 ? 15 + *longitude : 0) - drawn.hourAngleShift * 180 / Pi;
    ForEachHourFigure(wall, sky, *delta, zoneDegrees, [&](PlanePoint p, int n) {
        Attempt([&] { DrawHourFigure(run, figureOf(in, figures), p, n); });
    });
}

}  // namespace

void NumeriRomani(const RunContext& run) {
    PlaceHourNumbers(run, Figures::RomanWhileTicked);
}

void NumeriArabi(const RunContext& run) {
    PlaceHourNumbers(run, Figures::Arabic);
}

}  // namespace merivane
