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
// giugno"). With ckFunzione ticked the four lines between the solstices are
// left out and write nothing.
void SolstizioDicembre(const RunContext& run);

// The optional day line at the leading number of txtDelta (yellow, "Diurna
// opzionale"): its settings are written in any case, the line is drawn only
// while ckRomani and ckArabi are both unticked.
//
// Each day line sets FattoreUnita, the horizon ordinate (the sign of the
// latitude times tan(i0) a U; tan(i0) a U for 20 November and the summer
// solstice), DeclinazioneSole (its declination, degrees), ElevazioneStilo
// and AngoloOrarioSustilare; then samples the hour angle in whole degrees
// from -360 to 360 and joins a sample to the one before when both lie on the
// lit side of the horizon and both suns on one side of the wall's plane (the
// line runs on through noon, where it crosses the vertical through the foot),
// and the new one lies in the window of hour angles during which the sun
// stands in front of the wall and inside the frame. A run-time error
// abandons the statement it occurs in; a line whose declination or window
// cannot be computed is not drawn.
void DiurnaOpzionale(const RunContext& run);

}  // namespace merivane
