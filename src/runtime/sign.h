#pragma once
// The sign of a number as the dial formulas use it.

namespace merivane {

// -1, 0 or 1.
constexpr int Sgn(double x) {
    return (x > 0) - (x < 0);
}

// -1 or 1: the sign fields of the dial state count 0 as positive.
constexpr int SignOrOne(double x) {
    return x < 0 ? -1 : 1;
}

}  // namespace merivane
