#include "runtime/number_reader.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "runtime/run_time_error.h"

namespace merivane {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
// Whether the eight bytes from `at` are all digits: each byte minus '0'
// below 10, its high half 3 and its low half at most 9.
bool EightDigits(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    return ((word & 0xF0F0F0F0F0F0F0F0) |
            (((word + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) == 0x3333333333333333;
}
// The same for the 32 bytes from `at`, with one test: a long run of digits
// goes at the speed of the memory.
bool ThirtyTwoDigits(const char* at) {
    std::uint64_t notDigits = 0;
    for (int i = 0; i < 4; ++i) {
        std::uint64_t word;
        std::memcpy(&word, at + 8 * i, 8);
        notDigits |= ((word & 0xF0F0F0F0F0F0F0F0) |
                      (((word + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) ^
                     0x3333333333333333;
    }
    return notDigits == 0;
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Where a number starting at text[0] ends, and its size: enough to tell a
// number beyond double range, one too small for a double, and zero, without
// converting its digits.
struct NumberExtent {
    std::size_t length = 0;    // 0 when no number starts here
    std::size_t mantissa = 0;  // the length of the sign, digits and point, without the exponent
    long magnitude = 0;        // the number is 0.ddd... times ten to this, its first digit not 0
    bool zero = false;         // every digit is 0
};

// An exponent is counted up to this: no text has the digits to bring a
// larger one back into range, and the count stays far from overflowing.
constexpr long kLargestExponent = 100'000'000'000'000'000;

NumberExtent ScanNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    // The end of the run of digits from `from`: a text may hold millions of
    // them, taken eight at a time.
    const auto digitsFrom = [&](std::size_t from) {
        std::size_t end = from;
        while (end + 32 <= text.size() && ThirtyTwoDigits(text.data() + end)) {
            end += 32;
        }
        while (end + 8 <= text.size() && EightDigits(text.data() + end)) {
            end += 8;
        }
        while (end < text.size() && IsDigit(text[end])) {
            ++end;
        }
        return end;
    };
    const auto zerosFrom = [&](std::size_t from, std::size_t end) {
        std::size_t at = from;
        while (at < end && text[at] == '0') {
            ++at;
        }
        return at - from;
    };
    const std::size_t integerEnd = digitsFrom(i);
    const std::size_t leadingZeros = zerosFrom(i, integerEnd);
    std::size_t digits = integerEnd - i;
    // Significant digits before the point.
    const long integerDigits = static_cast<long>(digits - leadingZeros);
    // Zeros after the point before the first significant digit.
    long fractionZeros = 0;
    bool zero = integerDigits == 0;
    i = integerEnd;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionEnd = digitsFrom(i + 1);
        if (integerDigits == 0) {
            const std::size_t zeros = zerosFrom(i + 1, fractionEnd);
            fractionZeros = static_cast<long>(zeros);
            zero = zeros == fractionEnd - (i + 1);
        }
        digits += fractionEnd - (i + 1);
        i = fractionEnd;
    }
    if (digits == 0) {
        return {};
    }
    const std::size_t mantissa = i;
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
                exponent = std::min(exponent * 10 + (text[j] - '0'), kLargestExponent);
            }
            exponent = negative ? -exponent : exponent;
            i = j;
        }
    }
    const long leading = integerDigits > 0 ? integerDigits : -fractionZeros;
    return {i, mantissa, leading + exponent, zero};
}

// The text in double quotes for an error, cut after its first characters
// when longer: a box or a file may hold megabytes of digits, which the error
// need not carry.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kQuotedBytes = 32;
    if (text.size() <= kQuotedBytes) {
        return '"' + std::string(text) + '"';
    }
    // The cut falls at the start of a UTF-8 character, not inside one.
    std::size_t cut = kQuotedBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return '"' + std::string(text.substr(0, cut)) + "...\"";
}

// A decimal halfway between two doubles has at most 767 significant digits:
// any decimal rounds to the double that its first digits and one more digit
// standing for all the others (1 when any of them is not 0) round to.
constexpr std::size_t kRoundingDigits = 800;

// Whether any digit from `from` on is not 0 ("." aside).
bool NonzeroDigitFrom(std::string_view mantissa, std::size_t from) {
    constexpr std::uint64_t kZeros = 0x3030303030303030;
    for (std::size_t at = from; at < mantissa.size();) {
        // Mostly zeros when it is long: eight at a time.
        std::uint64_t word = 0;
        if (at + 8 <= mantissa.size() &&
            (std::memcpy(&word, mantissa.data() + at, 8), word == kZeros)) {
            at += 8;
            continue;
        }
        if (mantissa[at] != '0' && mantissa[at] != '.') {
            return true;
        }
        ++at;
    }
    return false;
}

// The unsigned mantissa of `extent` with its significant digits cut to
// kRoundingDigits, written as 0.ddd...e<magnitude>: the same double.
std::string RoundingDigits(std::string_view mantissa, const NumberExtent& extent) {
    std::string shortened = "0.";
    std::size_t at = mantissa.find_first_not_of("0.");
    for (; at < mantissa.size() && shortened.size() < kRoundingDigits + 2; ++at) {
        if (mantissa[at] != '.') {
            shortened += mantissa[at];
        }
    }
    if (NonzeroDigitFrom(mantissa, at)) {
        shortened += '1';
    }
    return shortened + 'e' + std::to_string(extent.magnitude);
}

// The value of a span that ScanNumber accepted.
double Convert(std::string_view span, const NumberExtent& extent) {
    std::string_view number = span;
    bool negative = false;
    if (number.front() == '+' || number.front() == '-') {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // Zero, or beyond double range whatever the digits (at least 10^309,
    // or below half the least double): told without converting them.
    if (extent.zero || extent.magnitude < -330) {
        return 0;
    }
    if (extent.magnitude > 309) {
        throw RunTimeError(RunTimeErrorKind::Overflow, "Number beyond range: " + Quoted(span));
    }
    // A number of thousands of digits converts in the time of a short one.
    const std::size_t signLength = span.size() - number.size();
    std::string shortened;
    if (extent.mantissa - signLength > kRoundingDigits + 2) {
        shortened = RoundingDigits(number.substr(0, extent.mantissa - signLength), extent);
        number = shortened;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                              std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        if (extent.magnitude > 0) {
            throw RunTimeError(RunTimeErrorKind::Overflow, "Number beyond range: " + Quoted(span));
        }
        return 0;
    }
    if (error != std::errc() || end != number.data() + number.size()) {
        throw RunTimeError(RunTimeErrorKind::TypeMismatch, "Not a number: " + Quoted(span));
    }
    // A negative zero reads as plain 0.
    return value == 0 ? 0.0 : (negative ? -value : value);
}

// The number at the start of `text` when it is a plain decimal whose digits
// make a whole number up to 2^53, with at most 22 decimals ("37.2910", "-5",
// ".25"), as nearly every number a box or a file holds is: that whole number
// and the power of ten are both exact doubles, so their quotient is the
// correctly rounded value, the one the full conversion gives. Empty for any
// other text, which the full conversion reads.
std::optional<double> ShortDecimal(std::string_view text) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr std::uint64_t kExactDigits = std::uint64_t{1} << 53;
    constexpr std::size_t kMostDigits = 19;  // a whole number of them fits 64 bits
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    // The digits before and after the point, as one whole number (wrapped
    // past 19 digits, which are refused below).
    std::uint64_t digits = 0;
    const auto readDigits = [&] {
        const std::size_t first = i;
        // Past kMostDigits the text is the full conversion's: a box may hold
        // millions of digits, which need not be read here.
        const std::size_t stop = std::min(text.size(), first + kMostDigits + 1);
        for (; i < stop; ++i) {
            const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
            if (digit > 9) {
                break;
            }
            digits = digits * 10 + digit;
        }
        return i - first;
    };
    std::size_t count = readDigits();
    std::size_t decimals = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        decimals = readDigits();
        count += decimals;
    }
    const bool exponent = i < text.size() && (text[i] == 'E' || text[i] == 'e');
    if (count == 0 || count > kMostDigits || exponent || digits > kExactDigits ||
        decimals >= std::size(kPowersOfTen)) {
        return std::nullopt;
    }
    const double value = static_cast<double>(digits) / kPowersOfTen[decimals];
    // A negative zero reads as plain 0.
    return negative && value != 0 ? -value : value;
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
    if (const std::optional<double> value = ShortDecimal(text)) {
        return *value;
    }
    const NumberExtent extent = ScanNumber(text);
    if (extent.length == 0) {
        return 0;
    }
    return Convert(text.substr(0, extent.length), extent);
}

double NumberText(std::string_view text) {
    text = SkipBlanks(text);
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    const NumberExtent extent = ScanNumber(text);
    if (extent.length == 0 || extent.length != text.size()) {
        throw RunTimeError(RunTimeErrorKind::TypeMismatch, "Not a number: " + Quoted(text));
    }
    return Convert(text, extent);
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
