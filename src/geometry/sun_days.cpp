/*
 * Samples declinations over a range of degrees and pairs each with its semi-diurnal arc:
 * SampleYear runs SampleDeclinations, then SunDayAt on each declination in order.
 */
#include "geometry/sun_days.h"

#include "geometry/sun_geometry.h"
#include "runtime/constants.h"

namespace merivane {

SampledDeclinations SampleDeclinations(double first, double last, double step) {
    SampledDeclinations sampled;
    // A step of 0 or less leaves the loop at once, giving an empty list rather than an endless
    // loop.
    for (double counter = first; step > 0 && counter <= last; counter += step) {
        sampled.deltas.push_back(counter * Pi / 180);
    }
    return sampled;
}

SunDay SunDayAt(double phi, double delta, int hemisphere) {
    return {delta, SemiDiurnalArc(phi, hemisphere * delta)};
}

SampledYear SampleYear(double first, double last, double step, double phi, int hemisphere) {
    const SampledDeclinations sampled = SampleDeclinations(first, last, step);
    SampledYear year;
    year.days.reserve(sampled.deltas.size());
    for (double delta : sampled.deltas) {
        year.days.push_back(SunDayAt(phi, delta, hemisphere));
    }
    return year;
}

}  // namespace merivane
