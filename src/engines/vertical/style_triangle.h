#pragma once
// TriangoloStiloPiana: the style triangles of the universal vertical
// generator folded down into the wall, the templates from which the gnomon is
// cut: the short triangle of the orthostyle and the long triangle of a polar
// style whose foot lies on the substyle beyond the orthostyle's foot.

namespace merivane {

class RunContext;
struct VerticalRun;

// With the substyle's angle t on the wall (WallSubstyleAngle: from the
// downward vertical towards +x) and its extension S (txtSUBSTYLE times the
// unit factor) beyond the foot G, the long triangle stands on P = (S sin t,
// -S cos t): its false orthostyle K = L tan(e) runs from P at right angles to
// the substyle to the apex A, L = S + U |a / tan e| being the distance from
// the centre C along the substyle. The short triangle joins C, G and the tip F
// folded into the wall at right angles to the substyle.
//
// Sets FattoreUnita from ChCentimetro; writes Longitudine (txtLonG) and, for
// the data block, work.dataBlockStyleHeight = e = arcsin(-cos(latitude)
// cos(D)) (0 or negative on a wall). Draws, stored: circles of radius
// U a / 10 about P (white) and A (light red); C-A "IPOTENUSA_L", P-A "FALSO
// ortostilo", G-P "CATETO_L" (light blue); points C and F (light red), F-C
// "Ipotenusa" (light blue) and C-G "Cateto" (yellow); unless ckFunzione is
// ticked, the points and these two lines once more, a circle of radius U a /
// 100 about C and the noon line through C down the sheet (dark grey,
// "Mezzogiorno"); F-G "Ortostilo" (light magenta) and the small circle about
// C. Then the text block, one line under another where the run's next text
// block starts (text_blocks.h), in the current text colour: the heading "TRIANGOLO dello STILO
// LUNGO", the false orthostyle, P, the long style C-A, A, the substyle's length C-P and C, lengths
// and coordinates cut to five decimals in metres and written in the typed unit. No frame test.
//
// Where e cannot be taken (a wall facing due south or north on the equator)
// work.dataBlockStyleHeight keeps its value and the long triangle, which needs it, is
// neither drawn nor written. On a wall that holds the polar style (facing
// exactly east or west, CentreAtInfinity) the centre and the long triangle
// lie at infinity: neither is drawn or written. A point that overflows is not drawn, nor is any
// line or row that needs it.
void TriangoloStiloPiana(const RunContext& run, VerticalRun& work);

}  // namespace merivane
