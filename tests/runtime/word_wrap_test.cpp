/*
 * Checks WrapAtWords, which splits a text into LineSpans no wider than a width under a given
 * TextMeasure. Two measures stand in for fonts: Characters counts code points, and Proportional
 * weights a few characters. Wrapped turns the returned spans back into strings so the tables can
 * list the expected lines. One table covers breaking at blanks and cutting long words, and the
 * other covers keptWhole spans that act as one word.
 */
#include "runtime/word_wrap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace merivane {
namespace {

// One unit a character (a code point), as in a fixed-pitch font.
double Characters(std::string_view utf8) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each code point
    // counts once; "à" is two bytes and measures 1.
    double width = 0;
    for (const char c : utf8) {
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return width;
}

// As a proportional font: "W" three units wide, a blank half a unit, any
// other character one.
double Proportional(std::string_view utf8) {
    // With these widths, "WW" is 6 wide and "WW ii" is 6 + 0.5 + 2 = 8.5, so at a width of 6.5 the
    // line breaks after "WW".
    double width = 0;
    for (const char c : utf8) {
        width += c == 'W' ? 3 : c == ' ' ? 0.5 : 1;
    }
    return width;
}

// Each LineSpan is read as begin and end byte offsets into text; the lines are copies of those
// substrings. keptWhole is empty unless a test passes names.
std::vector<std::string> Wrapped(std::string_view text, double width, const TextMeasure& measure,
                                 const std::vector<LineSpan>& keptWhole = {}) {
    std::vector<std::string> lines;
    for (const LineSpan& span : WrapAtWords(text, width, measure, keptWhole)) {
        lines.emplace_back(text.substr(span.begin, span.end - span.begin));
    }
    return lines;
}

TEST(WrapAtWords, EachLineTakesTheWordsThatFitAndBreaksOnlyAtBlanks) {
    struct Case {
        const char* what;
        const char* text;
        double width;
        TextMeasure measure;
        std::vector<std::string> lines;
    };
    // "aaa bbb cc" at 7 keeps "aaa bbb" (exactly 7) on one line. "ii ii ii iii" at 8.5 stops at
    // "ii ii ii" (7), since adding " iii" makes 10.5. An empty text or blanks alone still give one
    // empty line, not none.
    const Case cases[] = {
        {"all on one line", "aaa bb", 6, Characters, {"aaa bb"}},
        {"a line as wide as the width holds", "aaa bbb cc", 7, Characters, {"aaa bbb", "cc"}},
        {"the blanks at a break belong to no line", "aa   bb  ", 3, Characters, {"aa", "bb"}},
        {"a word wider than a line is cut where it reaches the edge",
         "abcdefg hi",
         3,
         Characters,
         {"abc", "def", "g", "hi"}},
        {"a character is never split", "àéìòù", 2, Characters, {"àé", "ìò", "ù"}},
        {"a line narrower than a character still takes one", "ab", 0.5, Characters, {"a", "b"}},
        {"the first line keeps its leading blanks", "  ab cd", 5, Characters, {"  ab", "cd"}},
        {"measured as the font measures", "WW ii WW", 6.5, Proportional, {"WW", "ii", "WW"}},
        {"measured as the font measures, narrow letters",
         "ii ii ii iii",
         8.5,
         Proportional,
         {"ii ii ii", "iii"}},
        {"nothing to show", "", 10, Characters, {""}},
        {"blanks alone", "   ", 10, Characters, {""}},
    };
    // SCOPED_TRACE adds the case's description to any failure inside the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Wrapped(c.text, c.width, c.measure), c.lines);
    }
}

// A name of several words (a button's caption) is read as one word: the
// line breaks before it, not between its words; the blanks around it are
// still places to break.
TEST(WrapAtWords, ANameKeptWholeStandsOnOneLine) {
    // Same shape as the first table, but with spans of the text to keep whole and the Characters
    // measure for every case.
    struct Case {
        const char* what;
        const char* text;
        double width;
        std::vector<LineSpan> keptWhole;
        std::vector<std::string> lines;
    };
    // {6, 14} is "Invert X" in "press Invert X now". "press Invert X" is 14 wide, so at 13 the
    // line breaks before the name and at 14 it fits. In "go Inverser X now", the name {3, 13} is
    // 10 wide, more than 8, so it breaks at its last blank that fits, after "Inverser".
    const Case cases[] = {
        {"the line breaks before the name",
         "press Invert X now",
         13,
         {{6, 14}},
         {"press", "Invert X now"}},
        {"unless the whole name fits",
         "press Invert X now",
         14,
         {{6, 14}},
         {"press Invert X", "now"}},
        {"each place the name stands",
         "Invert X, then Invert X again",
         12,
         {{0, 8}, {15, 23}},
         {"Invert X,", "then", "Invert X", "again"}},
        {"a name of three words", "a b c d e", 5, {{2, 7}}, {"a", "b c d", "e"}},
        {"a name wider than a line breaks at its last blank that fits",
         "go Inverser X now",
         8,
         {{3, 13}},
         {"go", "Inverser", "X now"}},
        {"a name of one word wider than a line is cut at the edge",
         "ab cdefg",
         3,
         {{3, 8}},
         {"ab", "cde", "fg"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // keptWhole goes through Wrapped to WrapAtWords unchanged.
        EXPECT_EQ(Wrapped(c.text, c.width, Characters, c.keptWhole), c.lines);
    }
}

}  // namespace
}  // namespace merivane
