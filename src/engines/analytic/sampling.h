#pragma once
// The analytic engine's counted loops. The counter starts at `first` and
// grows by adding the step, a running sum in double precision, and a pass is
// made while it has not passed `last`: a step of 0.005 from -1 to 1 makes
// 400 passes and never reaches 1, because the sum passes 1 by a rounding
// error first.
//
// A step typed in a box must neither hang the program nor flood the canvas:
// a step of 0 or less, or not finite, makes no pass at all, and a positive
// step finer than (last - first) / kMaxPasses is widened to that, so a loop
// makes at most about kMaxPasses passes.

#include <optional>

namespace merivane {

inline constexpr double kMaxPasses = 100000;

// The step the loop runs with; empty when it makes no pass.
std::optional<double> BoundedStep(double first, double last, double step);

// Runs pass(counter) for each pass of the loop.
template <class Pass>
void ForEachStep(double first, double last, double step, Pass&& pass) {
    const std::optional<double> bounded = BoundedStep(first, last, step);
    if (!bounded) {
        return;
    }
    for (double counter = first; counter <= last; counter += *bounded) {
        pass(counter);
    }
}

}  // namespace merivane
