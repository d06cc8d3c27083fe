#pragma once
// The five-pointed star that marks the optional sun position on the dial.

namespace merivane {

class RunContext;

// The outline of a regular pentagram centred on (x, y) (metres in the dial
// plane, y up), one point at angle 0 (towards +x) at distance r (metres; a
// negative r turns the star half round), in palette colour `colour`: ten
// stored segments, the inner crossings left out. A colour outside 0 to 15
// throws RunTimeError before anything is drawn.
void Stella(const RunContext& run, double x, double y, double r, int colour);

}  // namespace merivane
