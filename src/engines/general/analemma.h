#pragma once
// LemniscataDiretta and LemniscataSudDiretta: the analemma of the general
// generator, the figure-eight the tip's shadow traces over one year at 12:00
// mean time of the time-zone meridian 15 degrees east, and the short solar
// series it is sampled from.

#include "app/run_context.h"

namespace merivane {

// The sun's declination (north positive) and the equation of time (apparent
// minus mean; times 720/pi gives minutes of time), radians.
struct SunOfTheYear {
    double declination = 0;
    double equationOfTime = 0;
};

// The sun at mean longitude N, degrees counted from the March equinox: the
// equation of the centre to the third harmonic, an obliquity of 23°26'47"
// and the reduction to the equator to the sixth.
SunOfTheYear AnalemmaSun(double N);

// Both set FattoreUnita from ChCentimetro, take the zone correction of the
// real place as the drawing holds it (TakeZoneCorrection, which writes
// Longitudine and LongitudineFuso), then trace the year as one line of 3653
// samples (mean longitude -80 to 280 degrees in tenths of a day), each at
// the sun's declination and at the hour angle of 12:00 zone mean time, a
// segment joining two days whose noon sun lights the plane (LitSideOfDial).
//
// The northern dial: colour 10, layer "Analemma".
void LemniscataDiretta(const RunContext& run);

// The southern twin for a latitude typed negative (the dial is drawn for the
// positive latitude and mirrored): every declination negated, colour 10 on a
// plane short of horizontal and 2 otherwise, layer "Analemma Sud", at the
// same hour angles.
void LemniscataSudDiretta(const RunContext& run);

}  // namespace merivane
