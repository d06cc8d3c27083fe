#pragma once
// OreItalichePiana, OreBabilonichePiana and OreTemporariePiana: the hour lines
// of the hour systems counted from sunset and sunrise on a vertical wall, each
// the path of the tip's shadow over the year at one hour of its system, found
// from the sun's azimuth and altitude.

#include <optional>

#include "runtime/sampling_step.h"

namespace merivane {

class RunContext;

// The two loops of one call: the hours' lines and the declinations' step
// (degrees). Empty where the loop makes no pass.
struct HourSystemSteps {
    std::optional<HourLines> hours;
    std::optional<double> declination;
};

// The loops for the hours firstHour to lastHour with F lines an hour and the
// density Densita over the declinations -23.44 to 23.44: the hours as
// HourLines counts them (at most one line a minute, every whole hour met),
// the step 10 Densita as typed, or widened where a line would take more
// than 60 000 samples or the lines more than kMostItemsOfAFamily in all. A
// fraction or a step of 0 or less, or not finite, makes no pass.
HourSystemSteps BoundedHourSystemSteps(double firstHour, double lastHour, double F, double densita);

// Each sets FattoreUnita from ChCentimetro and reads the frame, then traces
// the hours N of its system from the first to the last in steps of 1/F (F
// the leading number of TxtFraz, 1 when it is 0; none below 0), counted by
// repeated addition (a finer fraction than one line a minute draws the whole
// minutes). A line samples the sun's declination from -23.44 to 23.44
// degrees in steps of 10 Densita (none when Densita is 0 or less). Each
// sample is SunAtSystemHour: the hour of the real place's sky, its sunrise
// and sunset those of the real sun there (a declination without sunrise or
// sunset is dropped), at the hour angle the drawing holds it at. A sample
// whose real sun is below the horizon or behind the plane (LitSideOfWall), or
// whose point cannot be computed, breaks the line. A segment joins two
// samples, the newer one strictly inside the frame; width 1, stored. Nothing
// is traced on a plane that no sun lights.
//
// The steps are those of BoundedHourSystemSteps.
//
// Italic hours, counted from the previous sunset: N from 6 to 24, half an
// hour later with ckFunzione ticked (the status line then says "Steeple
// Italic Hours", translated), colour RGB(255, 128, 128), layer "Ita". Nothing
// is traced on a dial first entered as horizontal.
void OreItalichePiana(const RunContext& run);

// Babylonian hours, counted from sunrise: N from 0 to 18, light cyan, layer
// "Bab". Nothing is traced on a dial first entered as horizontal.
void OreBabilonichePiana(const RunContext& run);

// Temporary hours, the day from sunrise to sunset in twelve: N from 0 to 12,
// brown, layer "Temp".
void OreTemporariePiana(const RunContext& run);

}  // namespace merivane
