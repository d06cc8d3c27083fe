#pragma once
// NumeriBabilonici, NumeriTemporari and NumeriItalici: the numbers of the
// hour systems counted from sunrise and sunset, written on a vertical wall
// where the tip's shadow falls at each hour on the day of the real place's
// summer solstice.

namespace merivane {

class RunContext;

// Each sets FattoreUnita from ChCentimetro and reads the frame, sets the plot
// control's ForeColor to its own colour and, for each number of its list in
// order, puts the sun of the real place's summer solstice (23.445 degrees
// north of the equator, -23.445 south of it, where the drawing holds it:
// RealSky::summerOnDrawing) at the number's hour of the real place's sky
// (SunAtSystemHour; none at all when that sun neither rises nor sets there).
// A number is written, stored, at the tip's shadow only when that sun lights
// the plane (above its horizon, in front of it) and the point lies strictly
// inside the frame and on the sheet (daZoza::onSheet); none on a plane that
// no sun lights. Then ForeColor goes
// back to white.
//
// The Babylonian numbers " 0 " to " 15 ", n hours after sunrise, light
// magenta; none on a dial first entered as horizontal.
void NumeriBabilonici(const RunContext& run);

// The temporary numbers "1" to "11", k twelfths of the day after sunrise,
// brown.
void NumeriTemporari(const RunContext& run);

// The Italic numbers " 12 ", " 11 ", " 13 " to " 23 " in this order, K hours
// after the previous sunset (K + 0.5 with ckFunzione ticked, the text still
// showing K), pure red; the dial first entered as horizontal and the horizon
// ordinate as for the Babylonian numbers.
void NumeriItalici(const RunContext& run);

}  // namespace merivane
