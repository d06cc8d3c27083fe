#pragma once
// The Qibla direction of the general generator and the texts that carry it
// on every dial: the Qibla place and the direction read from the south and
// from the north. (The Qibla curve, the points of the tip's shadow while the
// sun stands along that direction, is drawn by its own routine in each
// generator; where its label stands is told here for both.)

#include <array>
#include <optional>

#include "app/run_context.h"
#include "geometry/plane_point.h"

namespace merivane {

struct DatiQuadrante;
struct DialInputs;
struct GeneralRun;

// One reading of the Qibla direction in the texts: its label (the text the
// dictionary translates) and its value, degrees of azimuth.
struct QiblaReading {
    const char* label;  // "Qibla da Sud = " or "Qibla da Nord = "
    double degrees;
};

// What follows a reading's value in the texts, as the dictionary looks it up.
inline constexpr const char* kAzimuthEnding = "° azimut";

// The course (degrees from the south, west positive, in (-180, 180]) read
// from the south and from the north (the same sense of turning, in
// (-180, 180]), in the order the texts give them: the south first north of
// the equator, the north first at latitude 0.
std::array<QiblaReading, 2> QiblaReadings(double course, bool northOfEquator);

// A place on the Earth, degrees: latitude north positive, longitude west
// positive.
struct EarthPlace {
    double latitude = 0;
    double longitude = 0;
};

// The place whose Qibla the texts give: the place as typed, `typed`; after
// "Trasforma", the place of the plane that was transformed, not that of the
// equivalent wall whose latitude and longitude the boxes now hold.
EarthPlace PlaceOfTheDial(const DatiQuadrante& d, EarthPlace typed);

// The great-circle course from that place to the Qibla place (degrees),
// its quadrant resolved; empty at the Qibla place itself.
std::optional<double> QiblaCourseOfTheDial(const DatiQuadrante& d, EarthPlace typed,
                                           double qiblaLatitude, double qiblaLongitude);

// Takes the Qibla place of the record (qiblaLatitude and qiblaLongitude,
// degrees, longitude west positive) into the run. A box that cannot be read
// leaves its value empty.
void ReadQiblaPlace(const DialInputs& in, GeneralRun& g);

// The course q of the Qibla place (degrees from the south, west positive,
// its quadrant resolved) from the place of the dial (PlaceOfTheDial: the
// latitude as typed, its sign kept on a dial drawn as its northern twin, and
// LongitudineDigitata), and the angle f (radians) that fixes the hour angles
// of the curve, f = atan(sin(latitude) tan q) of the direction drawn: from
// the run's placeLatitude, and on a dial drawn as its twin (RealSky::
// twinLatitude) that of the mirrored direction, so that the curve lies along
// the true course once X is inverted. Each stays empty
// when the Qibla place is unknown or its value undefined.
void ComputeQiblaDirection(const RunContext& run, GeneralRun& g);

// Writes, from the left edge of the sheet 0.75 m below the origin, in pure
// green: the Qibla place's latitude and longitude, then q read from the south
// and from the north (for latitude 0 the north reading first). A value that
// is empty has no line. Leaves the text colour white.
void WriteQiblaTexts(const RunContext& run, const GeneralRun& g);

// Where the label "Qibla" of a Qibla curve stands for its point p (metres, y
// up), a point the curve has just set because its sun lights the plane:
// 0.02 m below it on the canvas, as canvas coordinates (metres, y down).
// Empty where p or that place lies off the sheet, so the label stands on a
// drawn point of the curve, never at a shadow far beyond the drawing.
std::optional<PlanePoint> QiblaLabelPlace(const daZoza& plot, const PlanePoint& p);

}  // namespace merivane
