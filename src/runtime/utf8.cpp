#include "runtime/utf8.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace merivane {

namespace {

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::size_t utf8Length(const std::string& text) {
    // Eight bytes at a time: a continuation byte has its top bit set and the
    // next one clear. A box may hold a text of many megabytes.
    constexpr std::uint64_t kTopBits = 0x8080808080808080;
    std::size_t continuations = 0;
    std::size_t i = 0;
    // Runs of ASCII, nearly all of every text, 32 bytes at a time.
    for (; i + 32 <= text.size(); i += 32) {
        std::uint64_t words[4];
        std::memcpy(words, text.data() + i, 32);
        if (((words[0] | words[1] | words[2] | words[3]) & kTopBits) != 0) {
            break;
        }
    }
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if ((word & kTopBits) != 0) {  // ASCII words, most of them, hold none
            continuations +=
                static_cast<std::size_t>(std::popcount(word & ~(word << 1) & kTopBits));
        }
    }
    for (; i < text.size(); ++i) {
        continuations += isContinuationByte(text[i]) ? 1 : 0;
    }
    return text.size() - continuations;
}

std::size_t utf8Offset(const std::string& text, std::size_t index) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isContinuationByte(text[i])) {
            if (seen == index) {
                return i;
            }
            ++seen;
        }
    }
    return text.size();
}

std::string utf8Encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace merivane
