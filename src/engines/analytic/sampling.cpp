/*
 * Bounds a typed step: empty if not finite or not positive, else no finer than the span over
 * kMaxPasses.
 */
#include "engines/analytic/sampling.h"

#include <cmath>

namespace merivane {

std::optional<double> BoundedStep(double first, double last, double step) {
    if (!std::isfinite(step) || !(step > 0)) {
        return std::nullopt;
    }
    const double finest = (last - first) / kMaxPasses;
    return step < finest ? finest : step;
}

}  // namespace merivane
