#pragma once
// The transformation of an inclined plane into its equivalent vertical dial.

namespace merivane {

class RunContext;

// TrasformaVerticaleEquivalente: takes a snapshot, keeps the dial it read
// (TrasformazioneLetta), and, for an inclined plane, writes the vertical wall
// that carries the same dial into the main window: its latitude, declination,
// inclination "0", the horizon ordinate of the inclined plane and the
// longitude of the wall's place (or, for a horizontal plane, the wall at the
// colatitude facing north with its horizon at "infinito"), and ticks the true
// time of the zone meridian. Beeps once for an inclined plane, twice when it
// is declining and off the equator. A vertical plane is left as it is. An
// inclination with which no wall is a number is refused (RunContext::refuse),
// the dial state and the boxes left as they were.
void TrasformaVerticaleEquivalente(const RunContext& run);

}  // namespace merivane
