/*
 * Checks each quotient and square root before returning it, so a non-finite or invalid result
 * becomes a RunTimeError kind rather than a value.
 */
#include "runtime/checked_math.h"

#include <cmath>

#include "runtime/run_time_error.h"

namespace merivane {

double Checked(double x) {
    if (!std::isfinite(x)) {
        throw RunTimeError(RunTimeErrorKind::Overflow);
    }
    return x;
}

double Div(double a, double b) {
    if (b == 0) {
        // 0 / 0 would be NaN, so it is reported as Overflow.
        throw RunTimeError(a == 0 ? RunTimeErrorKind::Overflow : RunTimeErrorKind::DivisionByZero);
    }
    return Checked(a / b);
}

double Sqr(double x) {
    if (x < 0) {
        throw RunTimeError(RunTimeErrorKind::InvalidArgument);
    }
    return Checked(std::sqrt(x));
}

}  // namespace merivane
