#pragma once
// The Asr curve of the general generator: for each day of the year, where the
// shadow of the orthostyle's tip falls at the afternoon prayer Asr, when a
// vertical rod's shadow equals its length plus the length of its noon shadow.

#include "app/run_context.h"

namespace merivane {

struct GeneralRun;

// Draws one point (palette colour 7, layer "Point") per sun declination from
// -23.445 to 23.445 degrees in steps of 0.05, at the afternoon hour angle at
// which the sun stands at the Asr altitude, when that sun lights the plane
// (LitSideOfDial) and the point lies inside the run's frame and passes the
// full horizon rule (the run's horizon, InclinazioneRad); on a dial first
// entered as horizontal (facing up or down), every such point is set once
// more. A day on which the sun never reaches the Asr altitude, or whose
// projection fails, gives no point. Reads the dial state as the line families
// left it; the run's last curve sample is the last point computed.
void AsrCurve(const RunContext& run, GeneralRun& g);

}  // namespace merivane
