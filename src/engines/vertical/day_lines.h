#pragma once
// The day lines of the universal vertical generator: the paths of the tip's
// shadow through one day at a fixed declination of the sun, six fixed ones
// from the winter to the summer solstice and one at the declination typed in
// txtDelta.

namespace merivane {

class RunContext;

// The chain of the six fixed day lines, in this order: the winter solstice
// (-23.445 degrees, light red, "Solstizio dicembre"), 20 November or 20
// January (-20.005, light magenta, "20 XI or 20 I"), 20 February or 20
// October (-11.5, light cyan, "20 II or 20 X"), 20 April or 20 August (11.5,
// light cyan, "20 IV or 20 VIII"), 20 May or 20 July (20, light magenta, "20
// V or 20 VII") and the summer solstice (23.45, light red, "Solstizio
// giugno"), each the real sun's, drawn where the run's real sky holds it (on
// the equivalent wall of a horizontal plane at the opposite declination).
// With ckFunzione ticked the four lines between the solstices are left out
// and write nothing.
void SolstizioDicembre(const RunContext& run);

// The optional day line of the real sun at the leading number of txtDelta
// (yellow, "Diurna opzionale"), where the run's real sky holds it: its settings are written in any
// case, the line is drawn only while ckRomani and ckArabi are both unticked, and not at all for 0
// (an empty box too): the equinox has the equinoctial line.
//
// Each day line sets FattoreUnita; then samples the hour angle in whole degrees from
// -360 to 360 and joins a sample to the one before when the real sun of
// both lights the plane (LitSideOfWall: in front of it, both shadows on the
// lit side of its horizon; the line runs on through noon, where it crosses
// the vertical through the foot), and the new one lies in the turn of hour
// angles centred on the window during which the sun stands in front of the
// wall (so that each hour angle is drawn once) and inside the frame. A run-time error abandons the
// statement it occurs in; a line whose declination or window cannot be computed is not drawn, nor
// any on a plane that no sun lights.
void DiurnaOpzionale(const RunContext& run);

}  // namespace merivane
