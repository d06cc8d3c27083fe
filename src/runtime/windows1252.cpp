/*
 * Converts between Windows-1252 bytes and UTF-8, and upper-cases UTF-8 text by the code page's
 * letters. Bytes 0x80 to 0x9F go through a lookup table, and every other byte is its own code
 * point in both directions. Decoding skips ASCII in runs found by AsciiRun, copying each run whole
 * and converting only the byte that ends it. Encoding and upper-casing walk the text one character
 * at a time through NextCharacter, which moves the shared position forward itself.
 */
#include "runtime/windows1252.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "runtime/utf8.h"

namespace merivane {

namespace {

// The characters of bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char32_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The length of the ASCII run that begins the bytes, 32 and then eight at a
// time.
std::size_t AsciiRun(std::string_view bytes) {
    // A byte is ASCII when its top bit is clear; this mask picks the top bit of each of the eight
    // bytes in a word, which is read with memcpy so no alignment is needed.
    constexpr std::uint64_t kTopBits = 0x8080808080808080;
    std::size_t i = 0;
    for (std::uint64_t words[4]; i + 32 <= bytes.size(); i += 32) {
        std::memcpy(words, bytes.data() + i, 32);
        // One non-ASCII byte among the 32 stops the block loop, and the smaller loops then find
        // which byte it is, so i always ends at the first non-ASCII byte or at the end.
        if (((words[0] | words[1] | words[2] | words[3]) & kTopBits) != 0) {
            break;
        }
    }
    for (std::uint64_t word = 0; i + 8 <= bytes.size(); i += 8) {
        std::memcpy(&word, bytes.data() + i, 8);
        if ((word & kTopBits) != 0) {
            break;
        }
    }
    // The tail of fewer than eight bytes, or the word that held a high byte, is finished one byte
    // at a time.
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) {
        ++i;
    }
    return i;
}

char32_t CharacterOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControlRange[byte - 0x80];
    }
    return byte;
}

// Inverse of CharacterOf: ASCII and 0xA0 to 0xFF map to themselves, and anything else maps only if
// it appears in the table, to 0x80 plus its index.
std::optional<unsigned char> ByteOf(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<unsigned char>(character);
    }
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] == character) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// Decodes the character at pos and moves pos past it; nothing for a broken
// sequence, of which one byte is skipped.
std::optional<char32_t> NextCharacter(std::string_view utf8, std::size_t& pos) {
    // pos moves past the lead byte first, so even a bad lead byte advances the caller's loop and
    // that loop cannot stall.
    const auto lead = static_cast<unsigned char>(utf8[pos++]);
    int continuation = 0;
    char32_t character = 0;
    if (lead < 0x80) {
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        continuation = 1;
        character = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2;
        character = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        continuation = 3;
        character = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (int i = 0; i < continuation; ++i) {
        // A missing or non-continuation byte ends the sequence as broken; pos is left after the
        // bytes taken so far, not after the bad one.
        if (pos >= utf8.size() || (static_cast<unsigned char>(utf8[pos]) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        // Each continuation byte adds six bits: for C3 A9, the lead gives 0x03 and then (0x03 <<
        // 6) | 0x29 = 0xE9.
        character = (character << 6) | (static_cast<unsigned char>(utf8[pos++]) & 0x3F);
    }
    return character;
}

char32_t UpperCaseOf(char32_t c) {
    // Lower-case Latin-1 letters sit 0x20 above their capitals, so 0xE9 becomes 0xC9; 0xF7 is
    // excluded and kept as it is.
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    switch (c) {
        case 0xFF:  // ÿ
            return 0x178;
        case 0x161:  // š
            return 0x160;
        case 0x153:  // œ
            return 0x152;
        case 0x17E:  // ž
            return 0x17D;
        default:
            return c;
    }
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string utf8;
    utf8.reserve(bytes.size());
    // ASCII, nearly all of every file, is the same in both: it goes over in
    // runs.
    for (std::size_t at = 0; at < bytes.size();) {
        // high is the first non-ASCII byte at or after at, or the end; the run before it is copied
        // unchanged.
        const std::size_t high = at + AsciiRun(bytes.substr(at));
        utf8.append(bytes.substr(at, high - at));
        if (high < bytes.size()) {
            // A lone high byte becomes its character's UTF-8, so 0xE9 gives C3 A9.
            utf8 += utf8Encode(CharacterOf(static_cast<unsigned char>(bytes[high])));
        }
        // When the run reached the end, at becomes size + 1 and the loop stops.
        at = high + 1;
    }
    return utf8;
}

void ConvertWindows1252ToUtf8(std::string& bytes) {
    // Only a text with a non-ASCII byte is rebuilt; an all-ASCII one is left in place with no copy
    // made.
    if (!IsAscii(bytes)) {
        bytes = Windows1252ToUtf8(bytes);
    }
}

bool IsAscii(std::string_view bytes) {
    return AsciiRun(bytes) == bytes.size();
}

std::string Utf8ToWindows1252(std::string_view utf8) {
    std::string bytes;
    // Each character and each broken sequence yields exactly one byte while taking at least one,
    // so the input size bounds the output.
    bytes.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::optional<char32_t> character = NextCharacter(utf8, pos);
        const std::optional<unsigned char> byte =
            character ? ByteOf(*character) : std::optional<unsigned char>();
        bytes += static_cast<char>(byte.value_or('?'));
    }
    return bytes;
}

std::string UpperCase1252(std::string_view utf8) {
    std::string upper;
    upper.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const std::optional<char32_t> character = NextCharacter(utf8, pos);
        if (character) {
            upper += utf8Encode(UpperCaseOf(*character));
        } else {
            // The bytes of a broken sequence are copied unchanged, so nothing but raised letters
            // differs from the input.
            upper.append(utf8.substr(start, pos - start));
        }
    }
    return upper;
}

}  // namespace merivane
