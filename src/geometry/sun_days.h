#pragma once
// The days of the year that a line family samples, each with the values that
// depend on its declination alone: worked out once a call and handed to
// every line, rather than once a line.

#include <optional>
#include <vector>

namespace merivane {

// The declinations a loop samples: its counter runs from `first` to `last`
// degrees by `step`, a running sum, and each value becomes the declination
// counter * pi / 180 (radians). The step is one that moves the counter
// (BoundedStep's); one of 0 or less samples nothing.
struct SampledDeclinations {
    std::vector<double> deltas;
};
SampledDeclinations SampleDeclinations(double first, double last, double step);

// One day: the sun's declination and its semi-diurnal arc (radians), the
// hour angle of sunset, -H0 that of sunrise.
struct SunDay {
    double delta = 0;
    // Empty when the sun neither rises nor sets that day: polar day or night.
    std::optional<double> H0;
};

// The day of declination delta at latitude phi (radians). A drawing that
// holds each sun at the opposite declination (hemisphere -1: a dial drawn as
// its twin across the equator) gets the day at its drawn declination with
// the semi-diurnal arc of the sun it stands for.
SunDay SunDayAt(double phi, double delta, int hemisphere = 1);

// The days of the declinations SampleDeclinations gives, at latitude phi,
// each as SunDayAt gives it.
struct SampledYear {
    std::vector<SunDay> days;
};
SampledYear SampleYear(double first, double last, double step, double phi, int hemisphere = 1);

}  // namespace merivane
