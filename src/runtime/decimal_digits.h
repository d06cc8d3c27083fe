#pragma once
// A double seen as the decimal it shows (15 significant digits), and rounding that
// decimal to a number of decimals. The number forms round on this decimal value, so
// 2.675 rounds as the tie it looks like, not as the binary 2.67499999... it is.

#include <string>

namespace merivane {

struct DecimalDigits {
    bool negative = false;
    std::string digits;     // significant digits, no leading or trailing zeros; empty for 0
    int pointPosition = 0;  // the value is 0.<digits> times 10 to this power
};

enum class Tie { ToEven, AwayFromZero };

// x (finite) rounded to 15 significant digits. Negative zero gives a plain zero.
DecimalDigits ToDecimal(double x);

// d rounded to `decimals` digits after the point (decimals >= 0), an exact half
// going as `tie` says. A value that rounds to 0 keeps its sign flag but no digits.
void RoundToDecimals(DecimalDigits& d, int decimals, Tie tie);

// The double nearest to d; zero is always +0. Throws RunTimeError (Overflow) when d
// is beyond double range.
double ToDouble(const DecimalDigits& d);

// The digits before the point, "" when the integer part is 0.
std::string IntegerDigits(const DecimalDigits& d);

// Exactly `decimals` digits after the point, cut (not rounded) and padded with zeros.
std::string FractionDigits(const DecimalDigits& d, int decimals);

}  // namespace merivane
