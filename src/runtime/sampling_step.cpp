#include "runtime/sampling_step.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

std::vector<std::optional<double>> FamilySteps(std::initializer_list<FamilyLoop> loops) {
    const auto hasStep = [](const FamilyLoop& loop) {
        return std::isfinite(loop.step) && loop.step > 0;
    };
    // The passes are counted in units of the finest step, so that a step
    // far below any a user types (1e-320) does not make them overflow.
    double finest = std::numeric_limits<double>::infinity();
    for (const FamilyLoop& loop : loops) {
        if (hasStep(loop)) {
            finest = std::min(finest, loop.step);
        }
    }
    // The items the loops store at the typed steps: finest times the items
    // of the passes that thin out as the steps widen, and two more passes a
    // loop, the one that starts it and one that the running sum's rounding
    // may add.
    double scaled = 0, fixed = 0;
    for (const FamilyLoop& loop : loops) {
        if (hasStep(loop)) {
            scaled += loop.itemsPerPass * (loop.last - loop.first) * (finest / loop.step);
            fixed += 2 * loop.itemsPerPass;
        }
    }
    const bool widen = scaled / finest + fixed > kMostItemsOfAFamily;
    const double room = std::max(1.0, kMostItemsOfAFamily - fixed);
    std::vector<std::optional<double>> bounded;
    for (const FamilyLoop& loop : loops) {
        const double step = widen && hasStep(loop) ? loop.step / finest * scaled / room : loop.step;
        bounded.push_back(BoundedStep(loop.first, loop.last, step));
    }
    return bounded;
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
