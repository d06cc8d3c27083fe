#pragma once
// GraficaDiretta: the general generator, which draws the dial of a plane of
// any declination and inclination ("Esegui" for every plane not handed to
// the universal vertical generator).

#include "app/run_context.h"

namespace merivane {

// Refuses a dial first entered as horizontal and then transformed
// ("Funzione disabilitata"). Otherwise draws the dial of |txtLAT| (a southern
// dial as its northern twin): takes the input snapshot, sets the unit factor, the origin (only
// while the plot control's offsets are both 0) and the horizon ordinate
// (written into txtOriz), draws the axes when asked, shows the plot window,
// runs each ticked line family, the Asr curve, the Qibla direction, curve and
// texts, the horizon, the dial's data, the four reference lines, the frame
// and their labels, and last the azimuth lines. Nothing is cleared first.
//
// From the snapshot on a run-time error abandons the statement it occurs in
// and the run goes on; no line is drawn to a point that failed.
void GraficaDiretta(const RunContext& run);

}  // namespace merivane
