/*
 * Number-to-text forms: Str, ExactStr and JoinedNumber format the output of to_chars, while Format
 * and RoundHalfEven convert to DecimalDigits and round there, either half away from zero or half
 * to even.
 */
#include "runtime/number_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "runtime/decimal_digits.h"
#include "runtime/run_time_error.h"

namespace merivane {
namespace {

void RequireFinite(double x) {
    if (!std::isfinite(x)) {
        throw RunTimeError(RunTimeErrorKind::Overflow, "Number is not finite");
    }
}

// How many significant digits a form writes.
enum class Digits {
    Fifteen,    // up to 15
    ReadsBack,  // as many as the double needs to read back as itself (up to 17)
};

// Up to 15 significant digits (or those that read back), no trailing zeros,
// "E+15"-style exponents exactly where printf's %.15G puts them (below 1E-04,
// or 15 digits before the point). Locale-independent, unlike printf.
std::string Shortest(double x, char decimalSeparator, bool zeroBeforePoint,
                     Digits digits = Digits::Fifteen) {
    RequireFinite(x);
    if (x == 0) {
        return "0";
    }
    std::array<char, 32> buffer{};
    char* const end = buffer.data() + buffer.size();
    // With precision 15 the general format switches to scientific where %.15G does; with no
    // precision it writes the shortest digits that read back.
    const auto result =
        digits == Digits::Fifteen
            ? std::to_chars(buffer.data(), end, x, std::chars_format::general, 15)
            : std::to_chars(buffer.data(), end, x, std::chars_format::general);
    std::string text(buffer.data(), result.ptr);
    for (char& c : text) {
        if (c == '.') {
            c = decimalSeparator;
        } else if (c == 'e') {
            c = 'E';
        }
    }
    if (!zeroBeforePoint) {
        const std::size_t digit = text[0] == '-' ? 1 : 0;
        // Drops the 0 before the separator: 0.5 becomes .5 and -0.5 becomes -.5; zero itself
        // already returned as 0.
        if (text.size() > digit + 1 && text[digit] == '0' && text[digit + 1] == decimalSeparator) {
            text.erase(digit, 1);
        }
    }
    return text;
}

double PowerOfTen(int n) {
    // Repeated multiplication is exact up to 10^22, as the written factor 100000 is.
    double p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

void RequireDecimals(int decimals) {
    if (decimals < 0) {
        throw RunTimeError(RunTimeErrorKind::InvalidArgument, "Negative count of decimals");
    }
}

}  // namespace

std::string Str(double x) {
    std::string text = Shortest(x, '.', false);
    // A non-negative value gets a leading space where a minus would go: Str(0.5) is " .5" and
    // Str(-2) is "-2".
    return text[0] == '-' ? text : " " + text;
}

std::string ExactStr(double x) {
    std::string text = Shortest(x, '.', false, Digits::ReadsBack);
    return text[0] == '-' ? text : " " + text;
}

std::string StrRounded(double x, int decimals) {
    // Rounding happens on the decimal first, so StrRounded(2.675, 2) prints " 2.68".
    return Str(RoundHalfEven(x, decimals));
}

double RoundHalfEven(double x, int decimals) {
    RequireDecimals(decimals);
    // The decimals are checked first, so a negative count throws even for an infinity or NaN,
    // which otherwise pass through unchanged.
    if (!std::isfinite(x)) {
        return x;
    }
    DecimalDigits d = ToDecimal(x);
    RoundToDecimals(d, decimals, Tie::ToEven);
    return ToDouble(d);
}

double Truncate(double x, int decimals) {
    RequireDecimals(decimals);
    const double scale = PowerOfTen(decimals);
    // floor rounds toward minus infinity: Truncate(-1.234, 2) takes floor(-123.4) = -124 and gives
    // -1.24; zero decimals scale by 1.
    return std::floor(x * scale) / scale;
}

std::string JoinedNumber(double x, char decimalSeparator) {
    return Shortest(x, decimalSeparator, true);
}

std::string PrintedNumber(double x) {
    return Str(x) + " ";
}

std::string Format(double x, std::string_view pattern, char decimalSeparator) {
    const std::size_t point = pattern.find('.');
    const std::string_view before = pattern.substr(0, point);
    const std::string_view after =
        point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    // Only zeros around at most one point are accepted: "00.00" passes, while "#.0" and "0.0.0"
    // throw.
    if (pattern.empty() || before.find_first_not_of('0') != std::string_view::npos ||
        after.find_first_not_of('0') != std::string_view::npos) {
        throw RunTimeError(RunTimeErrorKind::InvalidArgument,
                           "Unsupported format pattern: " + std::string(pattern));
    }
    RequireFinite(x);
    const int decimals = static_cast<int>(after.size());
    DecimalDigits d = ToDecimal(x);
    // Ties round away from zero here: 2.5 with the pattern "0" gives 3, where RoundHalfEven gives
    // 2.
    RoundToDecimals(d, decimals, Tie::AwayFromZero);

    std::string integer = IntegerDigits(d);
    // The integer digits are padded to the pattern's count: 3.14159 with "00.00" gives 03 and 14,
    // joined by the separator.
    if (integer.size() < before.size()) {
        integer.insert(0, before.size() - integer.size(), '0');
    }
    // A minus is written only when digits remain, so -0.001 with "0.00" prints 0.00 with no sign.
    std::string text = d.negative && !d.digits.empty() ? "-" : "";
    text += integer;
    if (point != std::string_view::npos) {
        text += decimalSeparator;
        text += FractionDigits(d, decimals);
    }
    return text;
}

}  // namespace merivane
