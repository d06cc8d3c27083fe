#include "runtime/number_reader.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <system_error>

#include "runtime/run_time_error.h"

namespace merivane {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Where a number starting at text[0] ends, with what is needed to tell an overflow
// from an underflow when the value is out of double range.
struct NumberExtent {
    std::size_t length = 0;      // 0 when no number starts here
    long magnitudeEstimate = 0;  // the decimal exponent of the leading digit, roughly
};

NumberExtent ScanNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    long integerDigits = 0;  // significant digits before the point
    long fractionZeros = 0;  // zeros after the point before the first significant digit
    bool significant = false;
    while (i < text.size() && IsDigit(text[i])) {
        significant = significant || text[i] != '0';
        integerDigits += significant ? 1 : 0;
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            if (!significant && text[i] == '0') {
                ++fractionZeros;
            }
            significant = significant || text[i] != '0';
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return {};
    }
    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negative = text[j] == '-';
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            for (; j < text.size() && IsDigit(text[j]); ++j) {
                // Saturate: any exponent this large is out of range either way.
                exponent = std::min(exponent * 10 + (text[j] - '0'), 100000L);
            }
            exponent = negative ? -exponent : exponent;
            i = j;
        }
    }
    const long leading = integerDigits > 0 ? integerDigits : -fractionZeros;
    return {i, leading + exponent};
}

// The value of a span that ScanNumber accepted.
double Convert(std::string_view number, long magnitudeEstimate) {
    bool negative = false;
    if (number.front() == '+' || number.front() == '-') {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        if (magnitudeEstimate > 0) {
            throw RunTimeError(RunTimeErrorKind::Overflow,
                               "Number beyond range: " + std::string(number));
        }
        return 0;
    }
    if (error != std::errc() || end != number.data() + number.size()) {
        throw RunTimeError(RunTimeErrorKind::TypeMismatch, "Not a number: " + std::string(number));
    }
    // A negative zero reads as plain 0.
    return value == 0 ? 0.0 : (negative ? -value : value);
}

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

}  // namespace

double Val(std::string_view text) {
    text = SkipBlanks(text);
    const NumberExtent extent = ScanNumber(text);
    if (extent.length == 0) {
        return 0;
    }
    return Convert(text.substr(0, extent.length), extent.magnitudeEstimate);
}

double NumberText(std::string_view text) {
    text = SkipBlanks(text);
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    const NumberExtent extent = ScanNumber(text);
    if (extent.length == 0 || extent.length != text.size()) {
        throw RunTimeError(RunTimeErrorKind::TypeMismatch,
                           "Not a number: \"" + std::string(text) + "\"");
    }
    return Convert(text, extent.magnitudeEstimate);
}

int CIntText(std::string_view text) {
    // nearbyint rounds in the default mode: to nearest, an exact half to even.
    const double rounded = std::nearbyint(NumberText(text));
    if (rounded < INT_MIN || rounded > INT_MAX) {
        throw RunTimeError(RunTimeErrorKind::Overflow, "Whole number beyond range");
    }
    return static_cast<int>(rounded);
}

}  // namespace merivane
