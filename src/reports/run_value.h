#pragma once
// The working quantities of one report run. A report goes on after a step
// fails, and the failed step leaves its quantity as it was; a quantity this
// run never computed must then be neither printed nor used as if it were a
// result (nor must one left over from an earlier run). So each quantity of a
// run starts empty, a step fills it, and a statement that needs an empty one
// fails as a whole, as a failed step does.

#include <optional>

#include "runtime/run_time_error.h"
#include "runtime/statement_guard.h"

namespace merivane {

using RunValue = std::optional<double>;

// The value of a quantity this run computed; RunTimeError when it has none.
inline double Need(const RunValue& value) {
    if (!value) {
        throw RunTimeError(RunTimeErrorKind::Other, "No value in this run");
    }
    return *value;
}

// One step of a report: target := value(). When value fails, target keeps
// what it held (its last value in this run, or none). Returns whether it
// succeeded.
template <class Value>
bool Compute(RunValue& target, Value&& value) {
    return Attempt([&] { target = value(); });
}

}  // namespace merivane
