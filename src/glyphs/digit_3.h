#pragma once
// Cifra3: the Arabic digit 3, an outline of six circular arcs each drawn as
// eight chords (48 lines): arcs 1 and 4 the inner and outer edge of the upper
// bowl, arc 5 the outer edge down to the waist, arcs 2, 3 and 6 the edges of
// the lower bowl.

namespace merivane {

class RunContext;

// Draws a 3 at the anchor (x, y) as digit_frame.h describes, whatever d
// holds, in the palette colours 10, 12, 12, 10, 15, 3 of its arcs.
void Cifra3(const RunContext& run, double x, double y, double a, double d, double kd);

}  // namespace merivane
