#pragma once
// The dial's data that the universal vertical generator writes on the
// drawing.

namespace merivane {

class RunContext;
struct VerticalRun;

// Writes, where the run's next text block starts (text_blocks.h), an empty
// line, then under one another, in the present text colour
// and stored: "DATI QUADRANTE ", the latitude, the declination as typed (as
// the azimuth lines folded it, where they ran before), the inclination 0, the
// longitude (rounded to five decimals), the orthostyle as typed, the polar
// style |a / c| and the substyle |a / tan(work.dataBlockStyleHeight)| (each
// cut before the absolute value), the centre, the horizon ordinate
// a tan(i0) and the noon altitudes at the solstices, each cut to five
// decimals unless said, with its unit. Labels pass through the dictionary. A
// row whose value cannot be computed, or lies at infinity (the polar style,
// the substyle and the centre of a wall that holds the style), is not
// written.
void WriteWallDialData(const RunContext& run, const VerticalRun& work);

}  // namespace merivane
