#pragma once
// The wall's declination from the sun: for a place and an instant in
// universal time, the sun's true solar time, hour angle, azimuth and
// altitude, the declination of a wall whose perpendicular makes a measured
// angle with the sun, and the clock times of true noon, sunrise and sunset in
// a time zone. The sun's equation of time and declination come from EqTempo
// at the same instant.

#include <optional>

#include "declination/eq_tempo.h"

namespace merivane {

struct DeclinationInputs {
    double latitude = 0;   // degrees, north positive
    double longitude = 0;  // degrees, west positive, east negative
    UtInstant instant;     // the measurement, in universal time
    // The sun's azimuth measured in the horizontal plane from the wall's
    // perpendicular, degrees; north of the equator positive when the sun
    // stands west of the perpendicular.
    double angle = 0;
    double zone = 0;  // time zone, hours, west positive: -1 is the zone of 15 degrees east
    bool summerTime = false;
};

// The sun as EqTempo gives it for the instant.
struct SunAtInstant {
    double equationOfTime = 0;  // minutes of time
    double declination = 0;     // radians
    RisultatiEqTempo risultati;
};

struct DeclinationSolution {
    double longitudeTime = 0;  // local mean time minus universal time, hours
    double solarTime = 0;      // true solar time, hours, brought once into 0 to 24
    double hourAngle = 0;      // degrees, negative before true noon
    // Degrees, west positive, -180 to 180: from the south north of the
    // equator, from the north at the equator and south of it.
    double azimuth = 0;
    double altitude = 0;         // degrees, no refraction
    double wallDeclination = 0;  // degrees, west positive, within (-180, 180]
    // Clock times in the zone without summer time, hours, not reduced to 0
    // to 24, and the length of the day in hours (0: the sun stays below the
    // horizon all day, 24: above).
    double noon = 0;
    double dayArc = 0;
    double sunrise = 0;
    double sunset = 0;
};

// The inputs, in the order in which they enter the computation, that can
// leave a number of it beyond the range of a number.
enum class DeclinationInput { Instant, Longitude, Zone };

// The first input whose value leaves the number it first forms beyond the
// range of a number: the instant the sun (a year too far for the sun's
// series), the longitude its time, the zone its meridian. Nothing when none
// does: then every number of the solution and of the report is finite. The
// longitude's time and the equation of time are then each within 3e306
// hours, so the solar time is within 6e306 hours, the hour angle within
// 1e308 degrees and the clock times within 2e307 hours; the measured angle
// enters only through a remainder of a turn; the date and time are the
// calendar's and the clock's, the latitude a place's.
std::optional<DeclinationInput> NotFiniteInput(const DeclinationInputs& inputs,
                                               const SunAtInstant& sun);

// Inputs that NotFiniteInput names may fail here (RunTimeError), as a number
// beyond the range of a number does in the program's arithmetic.
DeclinationSolution SolveWallDeclination(const DeclinationInputs& inputs, const SunAtInstant& sun);

// Local mean time minus universal time at a longitude (degrees, west
// positive), hours: 4 minutes of time a degree.
double LongitudeTime(double longitude);

// The meridian of a time zone (hours, west positive), degrees, west
// positive: 15 a zone hour.
double ZoneMeridian(double zone);

// Whether the sun stood above the horizon at the instant: only then does it
// cast the shadow along which the angle was measured, and only then is the
// wall's declination a result.
bool SunCastsAShadow(const DeclinationSolution& solution);

// The universal time of the instant in hours.
double UniversalHours(const UtInstant& instant);

// The sun's azimuth (radians, [0, 2 pi), from the south, west positive) for
// an hour angle H, a latitude phi and a declination delta, all radians. A
// sun due east or west of the point where the formula divides by zero is at
// 90 or 270 degrees, as atan2 has it.
double SunAzimuthFromSouth(double hourAngle, double latitude, double declination);

// The sun's altitude in radians; a sun at the zenith or nadir is at plus or
// minus 90 degrees.
double SunAltitude(double hourAngle, double latitude, double declination);

}  // namespace merivane
