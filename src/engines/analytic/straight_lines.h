#pragma once
// The straight lines of the analytic engine that follow from the fundamental
// angles alone: the noon line through the dial centre, the substyle and the
// equinoctial line.

namespace merivane {

class RunContext;

// On a wall of declination exactly 180 sets AngoloSustilare to 0 (until the
// solstice data form it again). Unless the declination is exactly +-90 (no
// centre), writes CentroX and CentroY (the dial centre, read by the style
// construction) and draws the noon line, the
// vertical through the centre from -PlotShiftY to PlotShiftY on the canvas,
// palette 4.
void MeridianaAnalitica(const RunContext& run);

// The substyle y = -x / tan SD as dots for x from -1 to 1 m in steps of
// 0.002, palette 14; nothing when SD is 0 (the noon line covers it) or on a
// wall whose polar style stands square to it (on the equator facing a pole,
// SubstyleIsAPoint), whose substyle is the foot alone.
void SustilareAnalitica(const RunContext& run);

// The equinoctial line, with c0 = a tan SH formed here: away from the
// equator dots for x from -3 to 3 m in steps of 0.001, palette 10; at
// latitude 0 (SD = +-90 degrees) the vertical segment at c0 / sin SD from the
// foot's height to 1 m below it, palette 10.
void EquinozialeAnalitica(const RunContext& run);

}  // namespace merivane
