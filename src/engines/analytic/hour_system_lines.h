#pragma once
// The Italic hours (counted from the previous sunset) and the Babylonian
// hours (counted from sunrise) of the analytic engine. Each such hour line
// is the image of a great circle that touches the day circles of
// declination +-(90 degrees - latitude), so on the dial it touches their
// conic; and it passes through the point of the equinoctial line where the
// equinoctial sun's shadow falls at a whole hour. So each line is a tangent
// from an hour point to that conic.

#include <optional>

#include "engines/analytic/analytic_wall.h"
#include "engines/analytic/day_line_conic.h"
#include "geometry/real_sky.h"
#include "geometry/shadow_point.h"

namespace merivane {

class RunContext;

// The two tangents s = m (w - k) from the hour point (s = 0, w = k) to a
// conic: m = (-2 R Q k -+ 2 S) / (Q^2 - 4 L P - 4 L R k^2), with
// S = sqrt(R^2 Q^2 k^2 + R P Q^2 - 4 L R P^2 - 4 L R^2 P k^2). Both are empty
// where they cannot be formed (the point inside the conic, a divisor of 0,
// an overflow).
struct TangentSlopes {
    std::optional<double> minus;  // the root with -2 S
    std::optional<double> plus;   // the root with +2 S
};
TangentSlopes TangentsFrom(const DayConic& conic, double k);

enum class HourSystem { Italic, Babylonian };

// What picking a system's tangent needs to know of the dial.
struct HourSystemDial {
    ShadowPlane wall;  // the wall drawn on, with its orthostyle
    // Where the wall holds the real sky: the real place, whose sunset and
    // sunrise count, the difference of longitude added to its hour angles
    // and the declination at which the wall holds each real sun.
    RealSky sky;
};

// The slope of the line of its own system through the hour point of hour
// angle t (degrees, positive in the afternoon), whose w is k: the Italic
// hour 18 + t/15 or the Babylonian hour 6 + t/15. At most
// hour points that is the minus tangent for Italic and the plus tangent for
// Babylonian hours; where that tangent misses the shadows of the tip at its
// own hour (hour angle H0 + 15 h - 360 degrees, or 15 h - H0, H0 the
// semi-diurnal arc of the real sun at the real place, moved to the wall's
// hour angle) on two dates whose sun rises and sets there (the solstices, or
// dates nearer the equinox), each drawn where the wall holds it, and the
// other tangent holds them, the other is taken. Empty
// when the tangent cannot be formed.
std::optional<double> OwnSystemSlope(HourSystem system, const TangentSlopes& slopes,
                                     const SubstyleFrame& frame, const HourSystemDial& dial,
                                     double t, double k);

// Both routines: nothing when LatitudineIniziale is 0. Otherwise they set
// LatitudineRad := LatitudineIniziale (the analemma, drawn next, sees it),
// draw the touching conic of the first latitude as dots for w
// from -0.5 to 0.5 in steps of Densita / 100 (palette 5 for s = -Q/2 +
// sqrt, 10 for the other root), and 13 hour lines, t = -90 to 90 degrees in
// steps of 15, as dots for w from -1 to 1 in steps of Densita / 10, palette
// 15. The conic's dots and the lines' dots are one family, bounded by
// FamilySteps (runtime/sampling_step.h): where it would store too many, both
// steps are widened by one factor, the conic and every line keeping its
// share. Hour angles take DifferenzaLongitudine; the tangent is picked by the
// real sun's shadows where the run's real sky holds them.
void OreItalicheAnalitica(const RunContext& run);     // Italic hours 12 to 24
void OreBabilonicheAnalitica(const RunContext& run);  // Babylonian hours 0 to 12

}  // namespace merivane
