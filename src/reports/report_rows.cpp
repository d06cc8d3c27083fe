/*
 * Bounds typed hour inputs: hours clamp to 0..24, parts cap at kFinestHourFraction, and
 * non-positive or non-finite parts give no step.
 */
#include "reports/report_rows.h"

#include <algorithm>
#include <cmath>

namespace merivane {

double ReportHour(double typed) {
    return std::clamp(typed, 0.0, 24.0);
}

std::optional<double> PartsOfHour(double typed) {
    if (!std::isfinite(typed) || typed <= 0) {
        return std::nullopt;
    }
    return std::min(typed, kFinestHourFraction);
}

std::optional<double> HourStepDegrees(double typedParts) {
    const std::optional<double> parts = PartsOfHour(typedParts);
    if (!parts) {
        return std::nullopt;
    }
    // Four parts: 15 / 4 = 3.75 degrees a row.
    return 15 / *parts;
}

}  // namespace merivane
