#pragma once
// NumeriBabilonici, NumeriTemporari and NumeriItalici: the numbers of the
// hour systems counted from sunrise and sunset, written on a vertical wall
// where the tip's shadow falls at each hour on the day of the June solstice.

namespace merivane {

class RunContext;

// Each sets FattoreUnita from ChCentimetro and reads the frame, sets the plot
// control's ForeColor to its own colour and, for each number of its list in
// order, puts the sun at declination 23.445 degrees (written into
// DeclinazioneSole) at the number's hour: the semi-diurnal arc H0 of the dial
// as first entered (LatitudineIniziale; none at all when the sun neither
// rises nor sets that day), the hour angle plus DifferenzaLongitudine
// (written into AngoloOrarioNumero), the sun's azimuth and altitude at
// LatitudineRad with the raw-sign rule. A number is written, stored, at the
// tip's shadow only when the sun stands in front of the wall and not below
// the horizon and the point lies strictly inside the frame. Then ForeColor
// goes back to white.
//
// The Babylonian numbers " 0 " to " 15 ", n hours after sunrise, light
// magenta; none on a dial first entered as horizontal, and otherwise the
// horizon ordinate a tan(i0) U is written first (its negative on a dial first
// entered at or past the horizontal).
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
