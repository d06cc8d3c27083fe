#pragma once
// OrizzontePiana: the horizon line of the vertical dial, where the
// horizontal plane through the tip meets the wall, and its ordinate in the
// main window.

namespace merivane {

class RunContext;

// Shows the horizon ordinate of the real plane (WallHorizon, metres: 0 on a
// wall, a tan(i0) U on the equivalent wall of an inclined plane, also one
// leaning past the horizontal), with the unit factor the run left in the
// dial state, in txtOriz by the number-to-text rule and draws it across the
// sheet in green. The equivalent wall of a horizontal
// plane, whose horizon lies at infinity, and a plane facing the ground get
// no line.
void OrizzontePiana(const RunContext& run);

// Draws the wall's horizon (WallHorizon) across the sheet's width about the
// origin (from -ShiftX to ShiftX) in palette `colour`, and shows it in
// txtOriz. A plane without a horizon draws and shows nothing.
void ShowWallHorizon(const RunContext& run, double shiftX, int colour);

}  // namespace merivane
