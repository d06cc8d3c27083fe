#pragma once
// EquinozialeDiretta: the equinoctial line of the general generator, the
// straight path of the tip's shadow on the days the sun's declination is 0.

#include "app/run_context.h"

namespace merivane {

// Does nothing unless the equinoctial box (ck_Equinoziale) is ticked.
// Otherwise traces the sun at declination 0 over the hour angle (-120 to 120
// degrees in steps of 0.1, plus DifferenzaLongitudine) in palette colour 9 on the layer
// "equinox", a segment joining two samples whose sun lights the plane
// (LitSideOfDial), the newer inside the frame of the chosen lines (read with
// the unit factor the dial state holds). Sets no
// unit factor, draws no frame and writes no dial-state field. A run-time
// error abandons the statement it occurs in and the routine goes on.
void EquinozialeDiretta(const RunContext& run);

}  // namespace merivane
