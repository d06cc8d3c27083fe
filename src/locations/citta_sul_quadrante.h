#pragma once
// "P" with "F" ticked: the built-in places marked on the dial, each where the
// tip's shadow falls for a sun standing over it.

namespace merivane {

class RunContext;

// Marks the built-in places from index txtEAST to txtWest (counting in steps
// of 1 from txtEAST, each count rounded half to even; only 0 to 163 are
// walked) with a small filled circle and the place's name below it, where
// the place's sun lights the plane's face. Sets the unit factor from
// ChCentimetro, leaves the dial state as ReadPlaceDial does, and unticks
// punto at its end.
void CittaSulQuadrante(const RunContext& run);

}  // namespace merivane
