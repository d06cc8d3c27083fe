#pragma once
// NumeriOrariPiana: the figures of the full astronomical hours on the
// universal vertical generator's dial, on the day line of txtDelta.

#include "engines/vertical/hour_figure.h"

namespace merivane {

class RunContext;

// Puts the figure of each full hour from 6 in the morning to 6 in the
// evening (hour angles -90 to 90 degrees, less the zone correction
// CorrezioneFuso when ck_Etna is ticked) where the tip's shadow falls on the
// day line of txtDelta, wherever the sun stands up and in front of the wall,
// the point lies at or below the foot's level, strictly inside the frame
// (the chosen lines times FattoreUnita as the run left it) and on the sheet
// (DrawHourFigure): Roman figures for
// the call made because ckRomani is ticked, Arabic numbers for the one made
// because ckArabi is. Writes DeclinazioneDigitata (txtDec) and Longitudine
// (txtLonG). A day line that cannot be read places nothing; an hour whose
// figure fails goes on to the next.
void NumeriOrariPiana(const RunContext& run, HourFigure figure);

}  // namespace merivane
