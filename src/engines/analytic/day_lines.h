#pragma once
// The day lines of the analytic engine, dotted: each declination's conic
// sampled along the abscissa, so each gives the day lines of +d and -d. The
// curves run whole over the samples (night branches included); only the
// canvas drops the dots off the sheet.

namespace merivane {

class RunContext;

// The day line of the declination typed in txtDelta (DeclinazioneSole),
// palette 9. Away from the equator it samples x from -1 to 1 m in steps of
// Densita (widened evenly so that the dots of one call stay within
// kMostItemsOfAFamily, runtime/sampling_step.h); at latitude 0 it samples the
// wall-frame form in steps of 0.0005 m. A declination of 0 draws nothing here
// (the equinoctial line is a line family of its own).
void DiurnaDeltaAnalitica(const RunContext& run);

// The day lines of 23.45, 20 and 11.5 degrees (palette 15, 14, 13; at
// latitude 0: 2, 3, 4), sampled as above.
void LineeDiurneAnalitica(const RunContext& run);

}  // namespace merivane
