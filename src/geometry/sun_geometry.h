#pragma once
// The sun's day at a place: its semi-diurnal arc, the hour angles of the
// hour systems counted from sunrise and sunset, its noon altitude at the
// solstices and its altitude and hour angle at the afternoon prayer Asr.
// Angles in radians unless a name says degrees; hour angles are 0 on the
// meridian and positive towards the west.

#include <optional>

namespace merivane {

// The sine of the sun's altitude at latitude phi, declination delta and hour
// angle t: positive while the sun is above the horizon.
double SunAltitudeSine(double phi, double delta, double t);

// The semi-diurnal arc H0, the hour angle of sunset (0 to pi), at latitude
// phi for the sun at declination delta: arccos(-tan phi tan delta). Empty
// when the sun neither rises nor sets that day (polar day or night).
std::optional<double> SemiDiurnalArc(double phi, double delta);

// The hour angle at hour h of each hour system on a day whose semi-diurnal
// arc is H0:
// Italic hours, counted from the previous sunset (hour 24 is sunset);
double ItalicHourAngle(double h, double H0);
// Babylonian hours, counted from sunrise (hour 0 is sunrise);
double BabylonianHourAngle(double h, double H0);
// temporary hours, the day from sunrise to sunset in twelve (hour 6 is noon).
double TemporaryHourAngle(double h, double H0);

// The sun's declination at the solstices, degrees.
inline constexpr double kSolsticeDeclination = 23.445;

enum class Solstice { Summer, Winter };

// The sun's noon altitude at a solstice, degrees, at latitude phi. The sine
// takes the solstice at 23.445 degrees and the cosine at 23.45, so at
// latitude 45 they read 68.44117 and 21.55348. Throws RunTimeError where the
// arcsine fails.
double SolsticeNoonAltitude(double phi, Solstice solstice);

// The hour angle (0 to pi, the afternoon one; the morning one is its
// negative) at which the sun of declination delta stands at altitude h
// (radians) at latitude phi. Empty when it never stands there on that day:
// it stays above or below that altitude all day, or just touches it at noon
// or midnight.
std::optional<double> HourAngleAtAltitude(double phi, double delta, double h);

// The sun's altitude at Asr at latitude phi on a day of declination delta:
// the shadow of a vertical rod equals the rod's length plus its noon shadow,
// so its cotangent is 1 + |tan(phi - delta)|, also on days the sun passes
// north of the zenith.
double AsrAltitude(double phi, double delta);

// The afternoon hour angle (0 to pi) at which the sun stands at the Asr
// altitude. Empty when it never reaches that altitude on that day.
std::optional<double> AsrHourAngle(double phi, double delta);

}  // namespace merivane
