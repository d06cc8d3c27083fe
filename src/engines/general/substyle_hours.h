#pragma once
// OreSustilariDiretta: the substyle of the general generator, drawn as the
// hour line of the substyle's hour angle, a straight line through the foot
// of the orthostyle.

#include "app/run_context.h"

namespace merivane {

struct DatiQuadrante;

// The hour angle of the substyle (radians, in [0, 2 pi)) of the plane the
// dial state holds: atan2(sin D, sin(latitude) cos D + cos(latitude) tan i),
// pi/2 on a vertical plane at latitude 0. Throws RunTimeError when the
// second argument is exactly 0 there.
double SubstyleHourAngle(const DatiQuadrante& dati);

// Sets FattoreUnita from ChCentimetro and traces the sun at the substyle's
// hour angle (not shifted by DifferenzaLongitudine) over the declination from
// -50 to 50 degrees in steps of 0.05, in palette colour 9 on the layer
// "substyle hour", each sample kept by the frame of the chosen lines alone:
// the line is not cut at the horizon. When the hour angle cannot be taken the
// meridian (hour angle 0) is traced. Nothing where the polar style stands
// square to the plane (SubstyleIsAPoint): the substyle is the foot alone, and
// every hour line runs through it.
void OreSustilariDiretta(const RunContext& run);

}  // namespace merivane
