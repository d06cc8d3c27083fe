#pragma once
// RetteOrarieDiretta: the astronomical (equal) hour lines of the general
// generator, each the path of the tip's shadow over the year at one hour
// angle.

#include <optional>

#include "app/run_context.h"

namespace merivane {

// Draws the frame of the chosen lines, then the 13 full-hour lines from 6 to
// 18 (layer "hour"), with TxtFraz above 1 the 14 half-hour lines from 5:30
// to 18:30 ("half"), with TxtFraz 4 the 53 quarter-hour lines ("quarter"),
// each traced over the sun's declination from -23.445 to 23.445 degrees in
// steps of 0.05 where the sun lights the plane (LitSideOfDial), and last a
// horizon line across the sheet at `horizonLine` (metres; none for a plane
// without one, HorizonLineOf). Hours are local apparent time, or
// apparent time of the zone meridian 15 degrees east when ck_Etna is ticked.
//
// Sets FattoreUnita from ChCentimetro. A run-time error abandons the
// statement it occurs in and the routine goes on.
void RetteOrarieDiretta(const RunContext& run, std::optional<double> horizonLine);

}  // namespace merivane
