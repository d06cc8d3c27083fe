#pragma once
// Runs one statement of a routine that goes on after a run-time error: the failure
// is contained and the routine continues with its next statement.

#include <utility>

#include "runtime/run_time_error.h"

namespace merivane {

// Runs statement() and returns true, or returns false when it throws RunTimeError.
// A statement computes its value before it assigns or prints it, so a failed
// statement changes nothing: `Attempt([&] { v = Div(a, b); })` leaves v as it was
// when b is 0. Any other exception is a fault of the program and passes through.
template <class Statement>
bool Attempt(Statement&& statement) {
    try {
        std::forward<Statement>(statement)();
        return true;
    } catch (const RunTimeError&) {
        return false;
    }
}

}  // namespace merivane
