#pragma once
// What the Italic, Babylonian and temporary hour tables share: the plane
// after the special layouts of a horizontal plane, the two points of an hour
// on the solstice day lines (the tip's shadows at the hour system's hour
// angle), the hour line through them cut with the chosen lines x = xc and
// y = yc, the texts of those intercepts and the two closing lines.
//
// Lengths are in the unit the orthostyle is typed in (no unit factor); y
// runs up the plane, as the tables print it.

#include <optional>
#include <string>

#include "geometry/hemisphere.h"
#include "geometry/plane_point.h"
#include "geometry/real_sky.h"
#include "geometry/shadow_point.h"

namespace merivane {

class RunContext;
class ReportOutput;
struct DatiQuadrante;

enum class HourSystem {
    Italic,      // hours since the last sunset (24 at sunset)
    Babylonian,  // hours since sunrise (0 at sunrise)
    Temporary,   // the day from sunrise to sunset in twelve (6 at noon)
};

// The plane as one table run works on it, read from the dial state after
// the special layouts.
struct HourSystemRun {
    ShadowPlane plane;  // latitude, declination, inclination, orthostyle
    // The real place's sky, whose sunrise and sunset count the hours: the
    // plane first entered, with the latitude's sign; the table's plane holds
    // each real sun at its drawn declination and hour angle.
    RealSky sky;
    double firstInclination = 0;  // radians: the dial as first entered
    bool horizontal = false;      // the plane is horizontal: its horizon lies at infinity
};

// A plane whose inclination (radians) reads 90 degrees.
bool IsHorizontalPlane(double inclination);

// The dial first entered was horizontal and has been replaced by its
// equivalent vertical wall: the table is computed for the horizontal plane
// first entered (latitude, declination 0, inclination 90 written into the
// dial state).
void ApplyTransformedHorizontal(DatiQuadrante& d);

// The run of the dial state as the layouts left it, in the run's real sky.
// The table's plane is the one drawn, the northern twin of the real plane
// where the dial is drawn as one (a southern dial, an equivalent wall south
// of the equator, the level plane first entered at a southern place): a real
// sun stands on it at the opposite declination. So an equivalent wall south
// of the equator counts the hours of a northern place by that place's own
// suns. A level plane first entered is worked out on that plane, not on its
// wall: the wall's mirror does not apply (RealSky::onRealPlane).
HourSystemRun HourSystemRunOf(const DatiQuadrante& d, const RealSky& sky);

// An hour line's points on the winter (-23.445) and summer (+23.445) day
// lines: each the tip's shadow, none where the sun does not rise and set
// that day or its rays run exactly along the plane; and the rays that cast
// them, none where the sun does not rise and set.
struct SolsticePoints {
    std::optional<PlanePoint> winter, summer;
    std::optional<TipRay> winterRay, summerRay;
};

// The points of hour h of the system.
SolsticePoints PointsOfHour(const HourSystemRun& run, HourSystem system, double h);

// The texts of where the hour line crosses the chosen vertical line x = xc
// (its ordinate) and the chosen horizontal line y = yc (its abscissa): each
// cut to `decimals` decimals downwards, "inf" where the line runs parallel
// to the chosen one or lies at infinity, "" (an empty cell) where a point
// is missing.
struct InterceptTexts {
    std::string yAtX;
    std::string xAtY;
};
InterceptTexts InterceptsOf(const RunContext& run, const SolsticePoints& points, double xc,
                            double yc, int decimals);

// Whether hour h of the system puts both of its points at sunrise or at
// sunset (Italic and Babylonian 0 and 24, temporary 0 and 12): its line is
// then the plane's horizon, the same line on every day, and the two points
// differ only by rounding.
bool LiesOnHorizon(HourSystem system, double h);

// The texts of an hour line that is the plane's horizon: parallel to every
// chosen horizontal line ("inf"), and crossing the vertical ones at the
// horizon's ordinate, a tan i of the dial as first entered (the plane whose
// horizon it is, also when the dial is now its equivalent vertical wall),
// cut to `decimals` decimals; "inf" on a horizontal plane, whose horizon is
// at infinity.
InterceptTexts HorizonIntercepts(const RunContext& run, const HourSystemRun& hourSystemRun,
                                 int decimals);

// A value cut to `decimals` decimals downwards and written by the general
// conversion of a number, as the intercepts print. Throws RunTimeError for a
// value that cannot be written.
std::string TruncatedText(const RunContext& run, double value, int decimals);

// One row of a table of chosen lines: the hour text, the chosen abscissa,
// the ordinate where the hour line crosses it, the chosen ordinate and the
// abscissa where it crosses that, in the first five print zones.
void PrintChosenLinesRow(ReportOutput& out, const std::string& hour, double xc, double yc,
                         const InterceptTexts& texts);

// The two closing lines: the latitude, declination and inclination the table
// was computed with ("lat"), then those of the dial as first entered
// ("lat_o"). A dial drawn as its northern twin is computed as that twin;
// "lat" prints with the drawing's sign (that of the boxes, of the equivalent
// wall as computed, of the level plane first entered where the table was
// computed for it), "lat_o" with the real place's.
void PrintClosingLines(ReportOutput& out, const DatiQuadrante& d,
                       const DialHemispheres& hemispheres);

}  // namespace merivane
