#pragma once
// "Plot": the outlines of the world outline table drawn on the dial, each
// point where the tip's shadow falls for a sun standing over it.

namespace merivane {

class RunContext;
struct WorldOutline;

// Draws, from `outline`, the country chosen in cmbStati in light red, or with " World" every
// country in light cyan, loading the outline first when none is loaded.
// Consecutive points of a polygon are joined when both are lit and they lie
// closer than Filtertxt (metres on the drawing); in the whole world a segment
// is drawn only when its newer end lies inside the frame of the chosen lines.
// Sets the unit factor from ChCentimetro, leaves the dial state as
// ReadPlaceDial does, and unticks punto at its end.
void DisegnaMondo(const RunContext& run, WorldOutline& outline);

}  // namespace merivane
