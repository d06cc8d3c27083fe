#pragma once
// Number to text: every form in which the program writes a number, each written
// once. All of them throw RunTimeError (Overflow) for an infinity or NaN, so that no
// such value reaches a box, a report, a drawing or a file. Negative zero is written
// as zero everywhere.

#include <string>
#include <string_view>

namespace merivane {

// The number-to-text rule of boxes, labels, documents and read-outs: "." as the
// decimal point, a blank before a number >= 0 and "-" before a negative one, no 0
// before the point (0.5 gives " .5", -0.25 gives "-.25"), up to 15 significant digits,
// no trailing zeros; the exponent form (" 1E-05", " 1E+15", "-1.5E+20") only when
// |x| < 0.0001 or when 15 digits cannot hold the integer part.
std::string Str(double x);

// Str's form (a blank or "-" first, no 0 before the point) with every
// significant digit x needs to read back as itself (up to 17), the exponent
// form where the standard library's shortest form puts it: for a value
// computed to its last bit that a file must give back whole. 0.1 gives " .1",
// 1 / 3 " .3333333333333333".
std::string ExactStr(double x);

// Str of x rounded first to `decimals` decimals, an exact half to the even digit.
std::string StrRounded(double x, int decimals);

// x rounded to `decimals` decimals (>= 0) on its decimal value, an exact half going
// to the even digit: 2.665 gives 2.66, 2.675 gives 2.68, 2.5 gives 2.
double RoundHalfEven(double x, int decimals);

// x cut to `decimals` decimals towards minus infinity, floor(x * 10^n) / 10^n in
// binary exactly as written: 0.29 cut to five decimals is 0.28999 (0.29 * 100000 is
// just below 29000), -1.2345678 gives -1.23457. No rounding to the decimal value.
double Truncate(double x, int decimals);

// A number joined to a text (messages, texts on the drawing, DXF values): the
// shortest form of up to 15 significant digits, no blank before it, a 0 before the
// separator (0.5 gives "0.5", -0.25 gives "-0.25"), exponent form as for Str. The
// separator is the platform's for texts the user reads, "." for DXF values.
std::string JoinedNumber(double x, char decimalSeparator);

// A number printed as an item of a print statement: Str(x) followed by one blank
// (" 23.445 ", "-1 ").
std::string PrintedNumber(double x);

// x written with a fixed pattern of zeros and at most one point ("0.00000", "00.00",
// ".0000", "0"): at least as many digits before the point as the pattern has zeros
// there (none: no 0 before the point, 0.5 with ".0000" gives ".5000"), exactly as
// many decimals as it has after it, rounded on the decimal value with an exact half
// away from zero, and "-" before a value that is negative after rounding. Any other
// character in the pattern throws RunTimeError (InvalidArgument).
std::string Format(double x, std::string_view pattern, char decimalSeparator = '.');

}  // namespace merivane
