#pragma once
// OrizzonteAnalitica: the horizon and the style triangle laid flat on the
// wall of the analytic engine.

#include "geometry/plane_point.h"

namespace merivane {

class RunContext;

// The tip of the orthostyle turned down about its foot G into the wall: where
// the style laid on the wall, through the centre C at the angle SH - SD from
// the vertical, meets the line through G perpendicular to the substyle. The
// triangle C, G, P has its right angle at G and the angle SH at C, so P is
// G - a (cos SD, sin SD); that point is taken where the intersection cannot
// be formed (SH = SD exactly) or is not finite. Angles in radians, lengths
// in the unit of a.
PlanePoint TurnedDownTip(PlanePoint C, PlanePoint G, double SD, double SH, double a);

// With the foot of the orthostyle at the origin, except at latitude 0 on a
// wall facing due south and on a wall declining exactly +-90 degrees (no
// triangle, no centre), it draws with the centre the noon line left in
// CentroX, CentroY:
// - the turned-down tip P (TurnedDownTip);
// - the style from P to the centre, palette 9, only while the centre lies
//   less than 3 m above or below the foot;
// - the orthostyle from P to the foot, palette 12; the foot as a dot,
//   palette 15;
// - the horizon from -PlotShiftX to PlotShiftX, palette 14, at the ordinate
//   of the plane as first entered (FirstPlaneHorizon): through the foot on a
//   wall, a tan i above it on the equivalent wall of an inclined plane, and
//   none on that of a horizontal plane.
void OrizzonteAnalitica(const RunContext& run);

}  // namespace merivane
