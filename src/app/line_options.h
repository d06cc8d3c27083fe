#pragma once
// The handlers of the main window's option boxes that do more than hold a
// value: the hour-system boxes set the range of hours, the numeral boxes draw
// the hour numbers at once, the universal-dial box makes the plane vertical,
// and the inclination box enables the commands that suit a vertical or an
// inclined plane.

namespace merivane {

class Session;

// The hour range (TxtInizio, TxtFine) of each hour system, written on
// ticking and on unticking: Babylonian 0 to 12 (unticks the Italic box),
// Italic 13 to 24 (unticks the Babylonian and temporary boxes), temporary
// 0 to 12. The boxes a handler unticks keep the range it wrote: their own
// handlers do nothing meanwhile, so the box clicked stays as clicked.
void ck_babiloniche_Click(Session& app);
void ck_Italiche_Click(Session& app);
void ckTemp_Click(Session& app);

// The hour numbers, drawn at once on ticking and on unticking.
void ckRomani_Click(Session& app);
void ckArabi_Click(Session& app);

// "Meridiane Universali", ticked or unticked: txtInc := "0".
void CkUNI_Click(Session& app);

// On every change of txtInc: a vertical plane (the leading number is 0)
// enables the day-line table, the zodiac and the numerals and shows
// "Grafica analitica"; an inclined one disables them and shows the transform
// button. The hour-line and intercept tables are enabled for both.
void txtInc_Change(Session& app);

// For the end of the main window's load: applies the states of
// txtInc_Change once for the loaded inclination, which may equal the design
// text and so have run no change. An error is contained as in an event.
void ApplyLoadedInclination(Session& app);

}  // namespace merivane
