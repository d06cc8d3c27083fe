/*
 * Builds the real sky of the drawn plane from the dial state and maps drawn angles and days
 * through it. RealSkyOf fills latitude, hemisphere and hour-angle shift. The methods apply them to
 * hour angles and sampled days. RealLitSide picks the real plane's inclination and mirroring.
 */
#include "engines/general/real_sky.h"

#include "app/dati_quadrante.h"
#include "app/first_dial.h"
#include "geometry/hemisphere.h"
#include "geometry/numerics.h"

namespace merivane {

double RealSky::drawnHourAngle(double t) const {
    // Shifted by the longitude difference, then folded back within half a turn.
    return FoldAngle(t + hourAngleShift);
}

SampledYear RealSky::sampleYear(double first, double last, double step) const {
    return SampleYear(first, last, step, latitude, hemisphere);
}

SunDay RealSky::dayOfDrawn(double drawn) const {
    return SunDayAt(latitude, drawn, hemisphere);
}

RealSky RealSkyOf(const DatiQuadrante& dati) {
    const DialHemispheres hemispheres = HemispheresOfLastDrawing(dati);
    RealSky sky;
    sky.hemisphere = hemispheres.drawing;
    // LatitudineIniziale is |latitude|.
    sky.latitude = hemispheres.place * dati.LatitudineIniziale;
    sky.hourAngleShift = dati.DifferenzaLongitudine;
    return sky;
}

std::optional<LitSide> RealLitSide(const DatiQuadrante& dati, double drawnInclination,
                                   double style) {
    // A transformed dial keeps the lit face and horizon of the plane first entered, not the
    // equivalent wall's.
    const double real =
        dati.QuadranteTrasformato == 1 ? dati.InclinazioneIniziale : drawnInclination;
    std::optional<LitSide> side = LitSideOfPlane(real, style);
    if (side) {
        // Mirroring is set only on a side that exists; a plane lit by no sun stays empty.
        side->mirror = TransformedHorizontalMirror(dati);
    }
    return side;
}

std::optional<LitSide> LitSideOfDial(const DatiQuadrante& dati) {
    return RealLitSide(dati, dati.InclinazioneRad, dati.Ortostilo);
}

}  // namespace merivane
