#include "locations/plain_outline_line.h"

#include <array>
#include <cstdint>

namespace merivane {

namespace {

unsigned DigitValue(char c) {
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - 48U;
}

// A number of the plain form as read: its value and where it ends, nowhere
// when the text has another form.
struct PlainNumber {
    const char* end = nullptr;
    double value = 0;
};

// The number of the plain form at `at`. The whole number its digits make
// and 10^4 are both exact doubles, so their quotient is the correctly
// rounded value, the one Val reads from the same text.
PlainNumber FourDecimalDegrees(const char* at, const char* end) {
    const bool negative = at < end && *at == '-';
    at += negative ? 1 : 0;
    std::uint32_t whole = 0;
    int wholeDigits = 0;
    for (; wholeDigits < 4 && at < end && DigitValue(*at) <= 9; ++wholeDigits, ++at) {
        whole = whole * 10 + DigitValue(*at);
    }
    if (wholeDigits == 0 || wholeDigits > 3 || end - at < 5 || *at != '.') {
        return {};
    }
    std::uint32_t digits = whole;
    for (int decimal = 1; decimal <= 4; ++decimal) {
        const unsigned digit = DigitValue(at[decimal]);
        if (digit > 9) {
            return {};
        }
        digits = digits * 10 + digit;
    }
    const double magnitude = static_cast<double>(digits) / 1e4;
    // "-0.0000" reads as plain 0, as Val reads it.
    return {at + 5, negative && magnitude != 0 ? -magnitude : magnitude};
}

// What ends an id: its ";", or a byte after which the field reader would
// cut the line otherwise.
constexpr std::array<bool, 256> kEndsId = [] {
    std::array<bool, 256> ends{};
    for (const unsigned char c : {';', ',', '\r', '\n'}) {
        ends[c] = true;
    }
    return ends;
}();

}  // namespace

std::optional<PlainOutlineLine> ReadPlainOutlineLine(std::string_view bytes, std::size_t at) {
    if (at >= bytes.size()) {
        return std::nullopt;
    }
    const char* const start = bytes.data() + at;
    const char* const end = bytes.data() + bytes.size();
    // The field reader skips blanks and tabs before a field and reads a
    // quoted one to its closing quote.
    if (*start == ' ' || *start == '\t' || *start == '"') {
        return std::nullopt;
    }
    const char* p = start;
    while (p < end && !kEndsId[static_cast<unsigned char>(*p)]) {
        ++p;
    }
    if (p == end || *p != ';') {
        return std::nullopt;
    }
    const std::string_view id(start, static_cast<std::size_t>(p - start));
    // The latitude ends at the second ";", the longitude at the line's end.
    const PlainNumber latitude = FourDecimalDegrees(p + 1, end);
    if (latitude.end == nullptr || latitude.end == end || *latitude.end != ';') {
        return std::nullopt;
    }
    const PlainNumber longitude = FourDecimalDegrees(latitude.end + 1, end);
    p = longitude.end;
    if (p == nullptr || (p < end && *p != '\r' && *p != '\n')) {
        return std::nullopt;
    }
    // The line end is taken as the field reader takes it: CR LF, CR or LF.
    if (p < end && *p == '\r') {
        ++p;
    }
    if (p < end && *p == '\n') {
        ++p;
    }
    return PlainOutlineLine{id, latitude.value, longitude.value,
                            static_cast<std::size_t>(p - bytes.data())};
}

}  // namespace merivane
