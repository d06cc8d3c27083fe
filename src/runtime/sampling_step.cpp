#include "runtime/sampling_step.h"

#include <algorithm>
#include <cmath>

namespace merivane {

std::optional<double> BoundedStep(double first, double last, double step, double maxPasses) {
    if (!std::isfinite(step) || step <= 0) {
        return std::nullopt;
    }
    const double span = last - first;
    if (span / step > maxPasses) {
        return span / maxPasses;
    }
    return step;
}

std::optional<double> FamilyStep(double first, double last, double step, double itemsPerPass) {
    return BoundedStep(first, last, step, std::min(kMostPassesOfALoop, FamilyPasses(itemsPerPass)));
}

std::optional<HourLines> HourLines::Of(double first, double last, double F, double unitsPerHour,
                                       double low, double high) {
    if (!std::isfinite(F) || F <= 0) {
        return std::nullopt;
    }
    HourLines lines;
    lines.unitsPerHour_ = unitsPerHour;
    if (F > kFinestHourFraction) {
        // Minutes counted from the counter's zero: 13 hours are minute 780
        // exactly, -90 degrees minute -360.
        const double minutesPerUnit = kFinestHourFraction / unitsPerHour;
        lines.wholeMinutes_ = true;
        lines.first_ = std::ceil(std::max(first, low) * minutesPerUnit);
        lines.last_ = std::floor(std::min(last, high) * minutesPerUnit);
        if (!(lines.first_ <= lines.last_)) {
            return std::nullopt;
        }
        lines.most_ = lines.last_ - lines.first_ + 1;
        return lines;
    }
    const double step = unitsPerHour / F;
    if (first < low) {
        first += std::ceil((low - first) / step) * step;
    }
    last = std::min(last, high);
    if (!(first <= last)) {
        return std::nullopt;
    }
    lines.first_ = first;
    lines.last_ = last;
    lines.step_ = step;
    // The running sum may pass one more line than the exact quotient.
    lines.most_ = std::floor((last - first) / step) + 2;
    return lines;
}

}  // namespace merivane
