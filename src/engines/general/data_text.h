#pragma once
// The dial's data that the general generator writes on the drawing: the
// place and plane as typed, the styles, the centre, the horizon, the Qibla
// direction, the noon altitudes and the local time constant.

#include "app/run_context.h"

namespace merivane {

struct GeneralRun;

// The dial centre, where the polar style meets the plane (typed unit), from
// the run's placeLatitude and the dial state's DeclinazioneRad,
// InclinazioneRad and Ortostilo; none when the style runs parallel to the plane, which
// puts the centre at infinity.
void ComputeDialCentre(const RunContext& run, GeneralRun& g);

// The sun's noon altitude at the summer and the winter solstice (degrees) at
// the latitude the data take (placeLatitude). The sine takes the solstice at 23.445 degrees and the cosine
// at 23.45, so at latitude 45 they read 68.44117 and 21.55348.
void ComputeNoonAltitudes(GeneralRun& g);

// Writes an empty line, then the 14 rows of the data block under one another
// in the present text colour: each the translated label, the value cut to
// five decimals (the longitude rounded, the orthostyle and the time constant
// as they are; a value that stands for a whole number as that number) and
// its unit. A row whose value cannot be computed or lies at infinity (the
// polar style and the centre of a plane that holds the style) is not written
// and the rows below move up.
void WriteDialData(const RunContext& run, const GeneralRun& g);

}  // namespace merivane
