#pragma once
// LineeDiurneDiretta: the day lines of the general generator, each the path
// of the tip's shadow through one day at a fixed declination of the sun.

#include "app/run_context.h"

namespace merivane {

// Sets FattoreUnita from ChCentimetro, draws the frame of the chosen lines,
// then traces over the whole turn of the hour angle (-180 to 180 degrees in
// steps of 0.1, plus DifferenzaLongitudine) the day lines of the winter
// solstice (layer "delta -23.445°"), with ckFunzione unticked those of -20,
// +20, -11.5 and +11.5 degrees, and last the optional line of the sun's
// declination the record holds (txtDelta, "Delta opt"), a real sun, at the declination the run's
// real sky draws it; an optional declination of 0 (an empty box) draws no line. On a dial drawn
// as its twin the fixed lines' layers name the real sun's declination there, the opposite one
// ("delta 23.445°", ...). A
// line is drawn between the shadows of suns that light the plane (LitSideOfDial) inside the frame:
// each over its whole lit arc, the branch of its curve that its own sun
// casts. Ends the hourglass pointer. A run-time error abandons the statement it occurs
// in and the routine goes on.
void LineeDiurneDiretta(const RunContext& run);

}  // namespace merivane
