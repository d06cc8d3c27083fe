#pragma once
// The Qibla curve of the general generator: for each day of the year, where
// the shadow of the orthostyle's tip falls while the sun's azimuth lies along
// the direction of the Qibla place (towards it or away from it).

#include "app/run_context.h"

namespace merivane {

struct GeneralRun;

// Draws one point (palette colour 10, layer "Point") per sun declination from
// -23.445 to 23.445 degrees in steps of 0.005 at which the sun's azimuth lies
// along the run's Qibla direction, when the point lies inside the run's frame
// and its sun lights the plane as typed (LitSideOfPlane: above the horizon and
// in front of the plane). Then writes "Qibla" in pure green 0.02 m below the
// last point drawn whose label has room on the sheet (QiblaLabelPlace), and
// leaves the text colour white. Draws nothing without a Qibla direction; no
// label where no such point was drawn. Meant for a latitude other than 0
// (the dial state as the driver read it again).
void QiblaCurve(const RunContext& run, GeneralRun& g);

}  // namespace merivane
