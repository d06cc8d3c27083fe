#pragma once
// OreAstronomicheAnalitica: the astronomical hour lines of the analytic
// engine, straight lines through the dial centre on the layer "Ore_astro".

namespace merivane {

class RunContext;

// Takes the frame from the run's record (txtX0, txtX1, txtY0, txtY1 times
// the unit factor the driver set) and, from the run's snapshot with the
// orthostyle in metres, sets LongitudineFuso (whose radians are the
// zone-time correction, 0 unless ck_Etna is ticked). Then
// one line for each H from -90 to 90 degrees in steps of 15 / TxtFraz (a finer
// fraction than one line a minute draws the whole minutes: HourLines in
// runtime/sampling_step.h), from where it crosses the ordinate +2 m to where
// it crosses -2 m, palette 12 at H = 0 and 15 elsewhere, width 1, stored. A
// line parallel to the x axis is left out.
//
// At latitude 0 on a wall declining exactly +-90 degrees (a polar dial) it
// adds, for H from -75 to 75 degrees, the hour segment between the two
// solstice lines (23.45 degrees), at ordinate -a |tan H|, in palette 14,
// where it overlaps the frame.
void OreAstronomicheAnalitica(const RunContext& run);

}  // namespace merivane
