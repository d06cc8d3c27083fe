#pragma once
// The hours a report table runs over. A table prints one row for every part
// of an hour between the hours typed in the main window, so that a typed
// value cannot make a table that never ends: the hours are held to the day
// (0 to 24) and the hour divided into at most sixty parts, one row a minute;
// no parts, or a negative number of them, print no rows.

#include <algorithm>
#include <optional>

namespace merivane {

// The finest division of the hour a table prints.
inline constexpr double kFinestHourFraction = 60;

// An hour typed in TxtInizio or TxtFine, held to 0..24.
inline double TableHour(double typedHour) {
    return std::clamp(typedHour, 0.0, 24.0);
}

// The step between two rows, degrees of hour angle, for `fraction` parts an
// hour; none for a fraction of 0 or less (or not a number).
inline std::optional<double> HourStepDegrees(double fraction) {
    if (!(fraction > 0)) {
        return std::nullopt;
    }
    return 15 / std::min(fraction, kFinestHourFraction);
}

// Calls row(t) for t from `first` while t <= `last`, the step added each
// time (by repeated addition, so the rows fall where the tables put them);
// no rows without a step.
template <class Row>
void ForEachTableAngle(double first, double last, const std::optional<double>& step, Row&& row) {
    if (!step) {
        return;
    }
    for (double t = first; t <= last; t += *step) {
        row(t);
    }
}

}  // namespace merivane
