#pragma once
// The Asr curve of the general generator: for each day of the year, where the
// shadow of the orthostyle's tip falls at the afternoon prayer Asr, when a
// vertical rod's shadow equals its length plus the length of its noon shadow.

#include "app/run_context.h"

namespace merivane {

struct GeneralRun;

// Draws one point (palette colour 7, layer "Point") per sun declination from
// -23.445 to 23.445 degrees in steps of 0.05, at the afternoon hour angle at
// which the sun stands at the Asr altitude, exactly when that sun lights the
// plane (LitSideOfDial: in front of its face, its shadow on the lit side of
// the horizon line, below or above it as the plane leans) and the point lies
// inside the run's frame. A dial first entered as horizontal has no horizon
// on its plane: each such point is set twice, the first time only where it
// lies at or beyond the run's stand-in ordinate (-1). A day on which the sun
// never reaches the Asr altitude, or whose projection fails, gives no point.
// Reads the dial state as the line families left it.
void AsrCurve(const RunContext& run, GeneralRun& g);

}  // namespace merivane
