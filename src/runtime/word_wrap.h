#pragma once
// Where a paragraph breaks into lines at whole words: each line takes as many
// words as fit in a width, measured in the font of whoever shows it (a
// window's, the printer's), so that every word is seen whole, and a name of
// several words (a button's caption) stands whole on one line.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace merivane {

// One line of a wrapped text: the bytes [begin, end) of its UTF-8 text.
struct LineSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    auto operator<=>(const LineSpan&) const = default;
};

// The width of a piece of text, in the caller's unit (pixels, twips).
using TextMeasure = std::function<double(std::string_view utf8)>;

// The lines of utf8 broken at blanks, each no wider than width by widthOf:
// a line ends at the last word that fits, and the blanks where it breaks
// belong to no line. The blanks inside a stretch of keptWhole (bytes of
// utf8) are no place to break: the stretch is read as one word. A word
// wider than a whole line is cut after its last character that fits (one
// at least), so that nothing is lost at the edge; a stretch kept whole that
// is wider than a line is broken at its last blank that fits instead, where
// it has one. The first line keeps the blanks the text starts with; a text
// without words is one empty line.
std::vector<LineSpan> WrapAtWords(std::string_view utf8, double width, const TextMeasure& widthOf,
                                  const std::vector<LineSpan>& keptWhole = {});

}  // namespace merivane
