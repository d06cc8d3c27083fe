#pragma once
// The curves drawn at a mean time of the zone (the analemmas, the zodiac's
// signs and the marks of their boundaries) stand at the real place's hour
// angles, where the run's real sky holds them: on the equivalent wall of a
// transformed dial moved by the difference of longitude.

#include <optional>

namespace merivane {

class RunContext;

// The zone correction of the drawing (radians): at mean time T of the zone
// meridian 15 degrees east the mean sun stands at hour angle T - correction
// on the drawing. Takes the real place's longitude (RealSky::longitude,
// degrees, west positive) into Longitudine and Longitudine + 15 into
// LongitudineFuso, whose radians are the real place's correction, moved as
// the sky holds the real place's hour angles (RealSky::drawnZoneCorrection).
// Empty where the correction overflows: every point would stand at another
// place's hour angle.
std::optional<double> TakeZoneCorrection(const RunContext& run);

}  // namespace merivane
