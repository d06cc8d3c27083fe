#pragma once
// The substyle of a plane as the reports give it: its true time and its
// angle from the vertical (in -pi..pi). Radians throughout; latitude north
// positive, wall declination west positive, inclination 0 for a vertical
// plane. s is the sign the report gives the latitude (-1 for a southern
// latitude typed and not yet made positive, else 1).

#include <optional>

#include "geometry/plane_point.h"

namespace merivane {

struct DatiQuadrante;

// The substyle's true time: the hour at which the sun stands in the plane
// through the polar style square to the dial, on the side of the face it
// lights, that is on the hour circle of the plane's normal. Hours of true
// solar time at the dial's place, in [0, 24) (midnight 0), at the whole
// second where the rounded pi leaves them a residue from one.
struct SubstyleTime {
    double hours = 0;
    // The same as the sun's hour angle, afternoon positive: degrees in
    // [-180, 180), and radians on the program's circle.
    double hourAngleDegrees() const { return 15 * (hours - 12); }
    double hourAngle() const;
};

// The substyle's time of the plane of latitude phi, wall declination D and
// inclination i (radians; a southern dial as its northern twin, whose sun
// of each hour stands at the same hour angle). None where the polar style
// stands square to the plane: it is then the orthostyle, and its
// perpendicular projection onto the plane is the foot alone.
std::optional<SubstyleTime> SubstyleTimeOf(double phi, double D, double i);

// The substyle's time of the dial a snapshot describes: its plane as first
// entered (after "Trasforma", the plane whose dial the equivalent wall
// carries, at its own place).
std::optional<SubstyleTime> SubstyleTimeOfDial(const DatiQuadrante& dati);

// The plane of the dial a snapshot describes (its plane as first entered)
// has no substyle: its polar style stands square to it (SubstyleIsAPoint).
// Every window that speaks of the substyle then says so in kNoSubstyleText's
// words, in place of its angle, its time and its line.
bool NoSubstyleOfDial(const DatiQuadrante& dati);

// What the reports print, through the dictionary, after the substyle's time,
// angle or line label of a plane that has no substyle.
inline constexpr const char* kNoSubstyleText =
    "nessuna sustilare: lo stilo polare è perpendicolare al piano";

// The angle of the substyle from the vertical on the dial of the northern
// latitude phi (radians, not negative: a southern dial's twin's): the
// arctangent of tan(substyle slope), turned by half a turn towards the dial
// centre when the centre lies below the foot, brought back into -pi..pi. A
// vertical wall on the equator has it horizontal: pi/2 on the side of the
// centre (of D where the centre is not given), 0 facing due south or north.
// Throws RunTimeError where the slope cannot be formed.
double SubstyleAngleOf(double phi, double D, double i, const std::optional<PlanePoint>& centre);

}  // namespace merivane
