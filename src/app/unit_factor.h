#pragma once
// The length unit: every typed length is multiplied by the unit factor
// before it is drawn, so the drawing is in metres whatever the unit typed.

namespace merivane {

class Session;

// Sets FattoreUnita from ChCentimetro (0.001 when lengths are typed in
// millimetres, else 1) and returns it.
double SetUnitFactor(Session& app);

}  // namespace merivane
