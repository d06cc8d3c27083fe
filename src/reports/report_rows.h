#pragma once
// The row loops of the numeric reports. A report prints every row of its
// loop, so the inputs that set the number of rows are bounded here, once,
// to what a printed table can use: no typed value can hang the program.
//
// A loop counts as the reports count: the counter starts at the first value
// and grows by adding the step, a running sum in double precision, and a row
// is made while it has not passed the last value. Hours summed in thirds
// therefore end just short of a whole hour, and a step of 0.05 from -1 to 1
// makes forty rows and never reaches 1.

#include <optional>

#include "runtime/sampling_step.h"

namespace merivane {

// The first or last hour of a report as typed: clamped to 0..24 hours.
double ReportHour(double typed);

// The parts of an hour a report's rows step by (1 hours, 2 halves, 4
// quarters): at most kFinestHourFraction, one row a minute as in the
// drawings. Empty for 0 or less, or a value that is not finite: the loop
// makes no row.
std::optional<double> PartsOfHour(double typed);

// The step between two rows of a table by hour angle, degrees: an hour's
// 15 degrees over its parts. Empty where PartsOfHour is.
std::optional<double> HourStepDegrees(double typedParts);

// Runs row(counter) for each row of the loop from first to last by step
// (step > 0).
template <class Row>
void ForEachRow(double first, double last, double step, Row&& row) {
    for (double counter = first; counter <= last; counter += step) {
        row(counter);
    }
}

// The same loop, making no row without a step.
template <class Row>
void ForEachRow(double first, double last, const std::optional<double>& step, Row&& row) {
    if (step) {
        ForEachRow(first, last, *step, row);
    }
}

}  // namespace merivane
