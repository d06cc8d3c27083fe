#pragma once
// The Qibla direction of the general generator and the texts that carry it
// on every dial: the Qibla place and the direction read from the south and
// from the north. (The Qibla curve, the points of the tip's shadow while the
// sun stands along that direction, is drawn by its own routine.)

namespace merivane {

class Application;
struct GeneralRun;

// Reads the Qibla place from txtQlat and txtQlon (degrees, longitude west
// positive) and the typed inclination from txtInc (degrees) into the run. A
// box that cannot be read leaves its value empty (the inclination at 0).
void ReadQiblaPlace(Application& app, GeneralRun& run);

// The azimuth q of the Qibla place seen from the dial's place (degrees from
// the south, west positive, between -90 and 90: the quadrant is not
// resolved) and the angle f = atan(sin(latitude) tan q) (radians), from
// LatitudineRad (signed) and LongitudineDigitata as the run left them. Both
// stay empty when the place is unknown or the direction is undefined (the
// dial's place on the Qibla place's meridian at its latitude).
//
// On a southern dial (SegnoEmisfero -1), drawn as its northern mirror, q is
// the true course from the place as typed (LatitudineDigitata), its quadrant
// resolved (-180 to 180), and f is that of the mirrored direction the drawing
// needs, so that the curve lies along the true course once X is inverted.
void ComputeQiblaDirection(Application& app, GeneralRun& run);

// Writes, from the left edge of the sheet 0.75 m below the origin, in pure
// green: the Qibla place's latitude and longitude, then q read from the south
// and from the north (for latitude 0 the north reading first). A value that
// is empty has no line. Leaves the text colour white.
void WriteQiblaTexts(Application& app, const GeneralRun& run);

}  // namespace merivane
