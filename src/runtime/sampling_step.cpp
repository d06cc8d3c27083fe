#include "runtime/sampling_step.h"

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

}  // namespace merivane
