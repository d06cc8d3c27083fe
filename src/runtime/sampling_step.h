#pragma once
// The step of a sampling loop whose step the user types: a loop that would
// never end, or store billions of points, must not start.

#include <optional>

namespace merivane {

// The step of a loop from `first` to `last` (last > first) for the typed
// `step`: the step itself, or (last - first) / maxPasses where a finer step
// would make more passes than that. Empty for a step of 0 or less or not
// finite: the loop makes no pass.
std::optional<double> BoundedStep(double first, double last, double step,
                                  double maxPasses = 100000);

}  // namespace merivane
