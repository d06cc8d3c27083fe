#pragma once
// IntersezioniSolstiziOrizzonte: the column of texts the analytic engine
// writes on the drawing, with the fundamental angles formed once more for the
// routines drawn after it.

namespace merivane {

class RunContext;

// Writes AngoloSustilare and ElevazioneStilo (at latitude 0 also
// AngoloOrarioSustilare) again from the current inputs. Then, 0.05 m apart from
// 0.5 m above the drawing origin, the texts (canvas coordinates, stored):
// - where the solstice conic (23.445 degrees) meets the horizon y = h (h the
//   horizon ordinate DialInputs::horizon, txtOriz, times the unit factor): the translated heading
//   "Ascisse delle intersezioni dei solstizi con l'orizzonte " and the
//   abscissae x1, x2 in the unit typed, "0.000000" (the +sqrt root first);
//   one abscissa where the horizon meets the conic once, and neither heading
//   nor abscissa where it misses it. On a wall facing due south at the
//   equator the solstice lines are circles about the foot: +-a / tan 23.445.
// - "lat = ", "d = ", "i = ", "gn = " with the dial as first entered
//   (degrees) and the orthostyle in the unit typed, each as Str.
// - unless the first dial was horizontal, the translated " ordinata ore 12
//   itabab" and a tan(first inclination) rounded to 4 decimals in the unit
//   typed (empty text at latitude 0).
void IntersezioniSolstiziOrizzonte(const RunContext& run);

}  // namespace merivane
