#pragma once
// The analytic engine's counted loops. The counter starts at `first` and
// grows by adding the step, a running sum in double precision, and a pass is
// made while it has not passed `last`: a step of 0.005 from -1 to 1 makes
// 400 passes and never reaches 1, because the sum passes 1 by a rounding
// error first.
//
// A step typed in a box must neither hang the program nor flood the canvas:
// the step is bounded by BoundedStep (runtime/sampling_step.h), so a step of
// 0 or less, or not finite, makes no pass, and a finer one than
// (last - first) / 100000 is widened to that. A loop that draws a family's
// dots is bounded by FamilyStep, or by FamilySteps with the other loops of
// its family: each of its passes stores up to a given number of the
// family's dots, and the family stores at most kMostItemsOfAFamily.

#include <optional>
#include <utility>

#include "runtime/sampling_step.h"

namespace merivane {

// Runs pass(counter) for each pass of the loop by the bounded step (none
// when it is empty).
template <class Pass>
void ForEachBoundedStep(double first, double last, std::optional<double> bounded, Pass&& pass) {
    if (!bounded) {
        return;
    }
    for (double counter = first; counter <= last; counter += *bounded) {
        pass(counter);
    }
}

// Runs pass(counter) for each pass of the loop.
template <class Pass>
void ForEachStep(double first, double last, double step, Pass&& pass) {
    ForEachBoundedStep(first, last, BoundedStep(first, last, step), std::forward<Pass>(pass));
}

// The same for a loop each of whose passes stores up to dotsPerPass dots of
// its family.
template <class Pass>
void ForEachFamilyStep(double first, double last, double step, double dotsPerPass, Pass&& pass) {
    ForEachBoundedStep(first, last, FamilyStep(first, last, step, dotsPerPass),
                       std::forward<Pass>(pass));
}

}  // namespace merivane
