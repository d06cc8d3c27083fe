#pragma once
// Piana_Esegui: the universal vertical generator, which draws the dial of a
// vertical wall of any declination point by point from the sun's azimuth and
// altitude ("Esegui" with a vertical plane and "Meridiane Universali"
// ticked).

namespace merivane {

class RunContext;

// Takes the input snapshot, works out the style height, draws the axes when
// asked and computes the centre; then runs, in a fixed order, the routine of
// each line family whose box is ticked (value 1; a greyed box, value 2,
// counts as neither ticked nor unticked): hour lines with their Roman and
// Arabic numbers, day lines, Italic, Babylonian and temporary hours with
// their numbers, equinoctial line, horizon, analemma, substyle, style
// triangle, Qibla curve, almucantars, azimuth lines. Then the horizon line
// (with txtOriz), the reference lines, the frame and their labels, the
// centre in the typed unit, the noon altitudes, the dial's data and, last,
// the Asr curve. It never clears the drawing nor moves its origin; the
// hourglass shows until the labels are written. Everything after the
// snapshot works on a copy of the dial state: what lasts is the snapshot
// (with the unit factor and the difference of longitude).
//
// A run-time error abandons the statement it occurs in and the run goes on;
// a routine of another family contains its own.
void Piana_Esegui(const RunContext& run);

}  // namespace merivane
