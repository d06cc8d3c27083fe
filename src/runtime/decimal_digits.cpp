#include "runtime/decimal_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

#include "runtime/run_time_error.h"

namespace merivane {

DecimalDigits ToDecimal(double x) {
    DecimalDigits d;
    if (x == 0) {
        return d;
    }
    d.negative = x < 0;
    // "d.dddddddddddddde+XX": 15 significant digits, correctly rounded, the
    // exponent after the 'e' at a fixed place.
    constexpr std::size_t kExponentMark = 16;
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x),
                                      std::chars_format::scientific, 14);
    const char* text = buffer.data();
    int exponent = 0;
    // Scientific text with 14 decimals puts 'e' at index 16, so the exponent's sign starts at 17;
    // from_chars for int does not accept '+', hence the skip.
    const char* exponentText = text + kExponentMark + 1;
    if (*exponentText == '+') {
        ++exponentText;
    }
    std::from_chars(exponentText, result.ptr, exponent);
    // Trailing zeros before the 'e' are dropped: 1234.5 prints as 1.23450000000000e+03, leaving
    // digits 12345 and pointPosition 4.
    std::size_t last = kExponentMark - 1;
    while (last > 1 && text[last] == '0') {
        --last;
    }
    d.digits.assign(text, 1);
    if (last > 1) {
        d.digits.append(text + 2, last - 1);
    }
    d.pointPosition = exponent + 1;
    return d;
}

void RoundToDecimals(DecimalDigits& d, int decimals, Tie tie) {
    // keep is how many leading digits survive: 2.675 is 2675 with point 1, so two decimals keep 3
    // digits, drop a tied 5 after an odd 7, and round up to 268.
    const long keep = static_cast<long>(d.pointPosition) + decimals;
    if (keep >= static_cast<long>(d.digits.size())) {
        return;
    }
    if (keep < 0) {
        // Below half a unit of the last kept decimal.
        d.digits.clear();
        d.pointPosition = 0;
        return;
    }
    const auto kept = static_cast<std::size_t>(keep);
    const char dropped = d.digits[kept];
    // Trailing zeros are stripped, so any digit after the dropped one is non-zero.
    const bool beyondHalf = kept + 1 < d.digits.size();
    const bool lastKeptOdd = kept > 0 && (d.digits[kept - 1] - '0') % 2 == 1;
    const bool up = dropped > '5' ||
                    (dropped == '5' && (beyondHalf || tie == Tie::AwayFromZero || lastKeptOdd));
    d.digits.resize(kept);
    if (up) {
        std::size_t i = d.digits.size();
        // Carry through the nines: 0.995 to two decimals becomes 00, gains a leading 1 and a
        // higher point, and ends as 1 once zeros are stripped.
        while (i > 0 && d.digits[i - 1] == '9') {
            d.digits[--i] = '0';
        }
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPosition;
        } else {
            ++d.digits[i - 1];
        }
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    // Everything was rounded away, as with 0.004 to two decimals, so the point is reset and zero
    // has a single form.
    if (d.digits.empty()) {
        d.pointPosition = 0;
    }
}

double ToDouble(const DecimalDigits& d) {
    if (d.digits.empty()) {
        return 0;
    }
    const std::string text = "0." + d.digits + "e" + std::to_string(d.pointPosition);
    double value = 0;
    const auto result =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Rounding up past the largest double overflows; below the smallest it is 0.
        if (d.pointPosition > 0) {
            throw RunTimeError(RunTimeErrorKind::Overflow);
        }
        return 0;
    }
    return d.negative ? -value : value;
}

std::string IntegerDigits(const DecimalDigits& d) {
    if (d.pointPosition <= 0 || d.digits.empty()) {
        return {};
    }
    const auto length = static_cast<std::size_t>(d.pointPosition);
    std::string integer = d.digits.substr(0, length);
    // A point beyond the digits pads with zeros: digits 12 with point 4 give 1200.
    integer.append(length - integer.size(), '0');
    return integer;
}

std::string FractionDigits(const DecimalDigits& d, int decimals) {
    std::string fraction(static_cast<std::size_t>(decimals), '0');
    for (int k = 0; k < decimals; ++k) {
        // Indices before the first digit read as zeros: 0.005 is 5 with point -2, so three
        // decimals give 005.
        const long index = static_cast<long>(d.pointPosition) + k;
        if (index >= 0 && index < static_cast<long>(d.digits.size())) {
            fraction[static_cast<std::size_t>(k)] = d.digits[static_cast<std::size_t>(index)];
        }
    }
    return fraction;
}

}  // namespace merivane
