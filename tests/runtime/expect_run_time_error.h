/*
 * Gives a gtest check on a callable that passes only when it throws RunTimeError of the expected
 * kind, and otherwise reports the kind number and message it got.
 */
#pragma once
// Asserts that a call throws RunTimeError of a given kind.

#include <gtest/gtest.h>

#include "runtime/run_time_error.h"

namespace merivane {

template <class Call>
::testing::AssertionResult ThrowsRunTimeError(RunTimeErrorKind expected, Call&& call) {
    try {
        call();
    } catch (const RunTimeError& error) {
        if (error.kind() == expected) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "threw kind " << static_cast<int>(error.kind()) << " (" << error.what()
               << "), expected kind " << static_cast<int>(expected);
    }
    // Exceptions other than RunTimeError are not caught here and propagate to the test.
    return ::testing::AssertionFailure() << "did not throw";
}

}  // namespace merivane
