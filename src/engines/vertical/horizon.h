#pragma once
// OrizzontePiana: the horizon line of the vertical dial, where the
// horizontal plane through the tip meets the wall, and its ordinate in the
// main window.

namespace merivane {

class RunContext;

// On a dial first entered short of horizontal, writes the horizon ordinate
// (the sign of the latitude times a tan(i0) U, metres: 0 on a wall first
// entered as vertical); otherwise keeps the one an earlier routine wrote.
// Then shows it in txtOriz by the number-to-text rule and draws it across
// the sheet in green, with the unit factor the run left in the dial state.
void OrizzontePiana(const RunContext& run);

// Draws the horizon the dial state holds across the sheet's width about the
// origin (from -ShiftX to ShiftX) in palette `colour`, and shows it in
// txtOriz. A run without a horizon draws and shows nothing.
void ShowWallHorizon(const RunContext& run, double shiftX, int colour);

}  // namespace merivane
