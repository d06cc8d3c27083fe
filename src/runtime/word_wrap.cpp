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

// Where a line ends when not even its first word, [wordStart, wordEnd), fits
// in it: after the last character that fits, or at the last blank before
// that inside the word (a name kept whole, wider than a line), so that the
// name breaks between its words rather than inside one.
std::size_t CutEnd(std::string_view utf8, std::size_t start, std::size_t wordStart,
                   std::size_t wordEnd, double width, const TextMeasure& widthOf) {
    const std::size_t fits = FittingEnd(utf8, start, wordEnd, width, widthOf);
    const std::size_t blank = utf8.find_last_of(kBlank, fits);
    return blank != std::string_view::npos && blank > wordStart ? blank : fits;
}

// The end of the word that starts at wordStart: the first blank after it
// that lies in no stretch kept whole, or the text's end.
std::size_t WordEnd(std::string_view utf8, std::size_t wordStart,
                    const std::vector<LineSpan>& keptWhole) {
    std::size_t end = utf8.find(kBlank, wordStart);
    while (end != std::string_view::npos) {
        const auto within = std::find_if(keptWhole.begin(), keptWhole.end(), [end](LineSpan kept) {
            return kept.begin <= end && end < kept.end;
        });
        if (within == keptWhole.end()) {
            return end;
        }
        end = utf8.find(kBlank, within->end);
    }
    return utf8.size();
}

}  // namespace

std::vector<LineSpan> WrapAtWords(std::string_view utf8, double width, const TextMeasure& widthOf,
                                  const std::vector<LineSpan>& keptWhole) {
    std::vector<LineSpan> lines;
    std::size_t start = 0;
    do {
        std::size_t end = start;
        for (;;) {
            const std::size_t wordStart = utf8.find_first_not_of(kBlank, end);
            if (wordStart == std::string_view::npos) {
                break;
            }
            const std::size_t wordEnd = WordEnd(utf8, wordStart, keptWhole);
            if (widthOf(utf8.substr(start, wordEnd - start)) > width) {
                if (end == start) {
                    end = CutEnd(utf8, start, wordStart, wordEnd, width, widthOf);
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
