#pragma once
// The real sky of the plane a run draws. A dial south of the equator is drawn
// as its northern twin, and a transformed plane as its equivalent vertical
// wall, itself drawn as its twin when that wall lies south of the equator:
// the drawing's suns are the real place's suns carried over. The sun of
// declination d at the hour angle t over the real place stands on the drawing
// at the declination hemisphere * d and the hour angle t plus the difference
// of longitude, and it lights the drawn plane where it lights the real one.
// Every family that names its suns by the real place's sunrise and sunset,
// and every mark that stands only where the real sun lights the plane, takes
// them from here. Angles in radians.

#include <optional>

#include "geometry/lit_side.h"
#include "geometry/sun_days.h"

namespace merivane {

struct DatiQuadrante;

struct RealSky {
    // The real place's latitude, north positive.
    double latitude = 0;
    // -1 where the drawing holds each real sun at the opposite declination:
    // the hemisphere the last run drew in (HemispheresOfLastDrawing, the
    // "InvertX" notice).
    int hemisphere = 1;
    // Added to the real place's hour angle on the drawn plane: the
    // difference of longitude of a transformed dial, 0 otherwise.
    double hourAngleShift = 0;

    // The declination (any unit) at which the drawing holds the real sun of
    // declination `real`.
    double drawnDeclination(double real) const { return hemisphere * real; }
    // The drawn hour angle of the real place's hour angle t, within half a
    // turn.
    double drawnHourAngle(double t) const;
    // The days a line family samples (SampleYear's counter, degrees), each
    // at its drawn declination with the semi-diurnal arc (the hour angle of
    // sunset, 0 to pi; empty on a day it neither rises nor sets) of its real
    // sun at the real place.
    SampledYear sampleYear(double first, double last, double step) const;
    // The day of the sun that the drawing holds at declination `drawn`
    // (radians), as sampleYear gives each.
    SunDay dayOfDrawn(double drawn) const;
};

// The real sky of the dial the dial state holds: the latitude as first
// entered (LatitudineIniziale) in the real place's hemisphere, the
// drawing's hemisphere (HemispheresOfLastDrawing) and
// DifferenzaLongitudine.
RealSky RealSkyOf(const DatiQuadrante& dati);

// Where the real sun lights the plane a routine draws, whose inclination is
// `drawnInclination`, with the orthostyle `style` (the horizon comes in its
// unit): the real plane's horizon and lit face, which the equivalent wall of
// a transformed dial keeps (LitSideOfPlane of the inclination as first
// entered), the sun mirrored on the equivalent wall of a horizontal plane.
// Empty where no sun lights the plane (one facing the ground) or its horizon
// cannot be computed.
std::optional<LitSide> RealLitSide(const DatiQuadrante& dati, double drawnInclination,
                                   double style);

// The lit side of the plane the general generator's line routines trace on:
// RealLitSide of InclinazioneRad, the orthostyle Ortostilo (typed unit).
std::optional<LitSide> LitSideOfDial(const DatiQuadrante& dati);

}  // namespace merivane
