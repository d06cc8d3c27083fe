#pragma once
// Arithmetic that fails on a division by zero, an overflow or an invalid
// argument. C++ division and square roots give infinities and NaN silently;
// these throw RunTimeError instead, so that a statement guarded by Attempt()
// is skipped whole and no infinity reaches a drawing or a report.

#include <cmath>
#include <initializer_list>

namespace merivane {

// True when every value is finite: what a drawing call checks before it
// stores or draws anything, tens of thousands of times a run, so it is
// written here where every caller can have it inline.
inline bool AllFinite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// x itself when finite; Overflow when x is an infinity or NaN.
double Checked(double x);

// a / b. DivisionByZero when b is 0 and a is not, Overflow for 0 / 0 and for a
// quotient beyond double range.
double Div(double a, double b);

// The square root of x; InvalidArgument when x is negative.
double Sqr(double x);

}  // namespace merivane
