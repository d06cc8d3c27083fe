#include "runtime/word_wrap.h"

#include <algorithm>

namespace merivane {

namespace {

constexpr char kBlank = ' ';

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The end of the longest piece of utf8 from start, before limit, that fits
// in width: one character at least.
std::size_t FittingEnd(std::string_view utf8, std::size_t start, std::size_t limit, double width,
                       const TextMeasure& widthOf) {
    std::size_t fits = start;
    for (std::size_t end = start + 1; end <= limit; ++end) {
        if (end < limit && ContinuesCharacter(utf8[end])) {
            continue;
        }
        if (fits > start && widthOf(utf8.substr(start, end - start)) > width) {
            break;
        }
        fits = end;
    }
    return fits;
}

}  // namespace

std::vector<LineSpan> WrapAtWords(std::string_view utf8, double width, const TextMeasure& widthOf) {
    std::vector<LineSpan> lines;
    std::size_t start = 0;
    do {
        std::size_t end = start;
        for (;;) {
            const std::size_t wordStart = utf8.find_first_not_of(kBlank, end);
            if (wordStart == std::string_view::npos) {
                break;
            }
            const std::size_t wordEnd = std::min(utf8.find(kBlank, wordStart), utf8.size());
            if (widthOf(utf8.substr(start, wordEnd - start)) > width) {
                if (end == start) {
                    end = FittingEnd(utf8, start, wordEnd, width, widthOf);
                }
                break;
            }
            end = wordEnd;
        }
        lines.push_back({start, end});
        start = utf8.find_first_not_of(kBlank, end);
    } while (start != std::string_view::npos);
    return lines;
}

}  // namespace merivane
