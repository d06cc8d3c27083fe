#pragma once
// LineeDiurneDiretta: the day lines of the general generator, each the path
// of the tip's shadow through one day at a fixed declination of the sun, and
// the reference line that keeps each day line on its own side of the plane.

#include <optional>

#include "engines/general/projection.h"

namespace merivane {

class Application;
struct DatiQuadrante;

// The line through (P, Q) (metres) with slope m (dY/dX) that the day lines
// are kept off. For planes inclined from 0 to 90 degrees with a declination
// between -90 and 90 it is the plane's equinoctial line: a sample of a
// negative declination lies above it (side > 0) and one of a positive
// declination below it (side < 0) while the sun is in front of the plane.
struct DayLineReference {
    // Empty when tan(latitude) cos(i) + cos(D) sin(i) is 0 (every vertical
    // plane at latitude 0): every sample then passes the side rule.
    std::optional<double> m;
    double P = 0;
    double Q = 0;

    // The vertical offset of (X, Y) from the line, metres.
    double side(const PlanePoint& p) const { return p.Y - *m * (p.X - P) - Q; }
    // The side rule: a sample of a day line at `declination` (any unit) must
    // lie strictly on the side of its sign; a line at declination 0 passes
    // nowhere.
    bool keeps(const PlanePoint& p, double declination) const;
};

// The reference line of the plane the dial state holds (LatitudineRad,
// DeclinazioneRad, InclinazioneRad, Ortostilo, FattoreUnita). When the style
// stands perpendicular to the plane its height cannot be taken, and the line
// passes through the foot of the orthostyle.
DayLineReference ReferenceLineOf(const DatiQuadrante& dati);

// Sets FattoreUnita from ChCentimetro, draws the frame of the chosen lines,
// then traces over the hour angle (-120 to 120 degrees in steps of 0.1, plus
// DifferenzaLongitudine) the day lines of the winter solstice (layer
// "delta -23.445°"), with ckFunzione unticked those of -20, +20, -11.5 and
// +11.5 degrees, and last the optional line of txtDelta ("Delta opt") in the
// hemisphere SegnoEmisfero names. On a southern dial (SegnoEmisfero -1) the
// fixed lines' layers name the sun's declination there, the opposite one
// ("delta 23.445°", ...). Each sample is kept by the frame, the full
// horizon rule and the side rule. Leaves DeclinazioneSole at the optional
// line's declination and ends the hourglass pointer. A run-time error
// abandons the statement it occurs in and the routine goes on.
void LineeDiurneDiretta(Application& app);

}  // namespace merivane
