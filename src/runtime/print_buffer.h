#pragma once
// The print statement: builds the text lines of a report window, of the printer and
// the code lines of a DXF file. Items joined by ";" follow each other directly,
// items after "," start at the next print zone of 14 columns, and a statement ends
// its line with CR LF unless its last item is followed by ";" or ",".
//
//   using namespace merivane::print;
//   out.Print({"Latitudine ", Number(lat), Zone, Format(x, "0.0000")});  // one line
//   out.Print({Format(h, "00.00"), Zone});  // left open: the next statement goes on

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/colour.h"
#include "runtime/word_wrap.h"

namespace merivane {

struct PrintNumber {  // a number printed as an item: PrintedNumber(value)
    double value;
};
struct PrintZone {};  // "," : on at the next print zone
struct PrintJoin {};  // ";" : the next item follows directly
struct PrintSpaces {  // Spc(count): that many blanks
    int count;
};

// One item of a print statement; a text item is printed unchanged. The constructors
// are implicit so that a statement lists its items as written.
struct PrintItem {
    enum class Kind { Text, Number, Zone, Join, Spaces };

    PrintItem(std::string text) : kind(Kind::Text), text(std::move(text)) {}
    PrintItem(const char* text) : kind(Kind::Text), text(text) {}
    PrintItem(PrintNumber number) : kind(Kind::Number), number(number.value) {}
    PrintItem(PrintZone) : kind(Kind::Zone) {}
    PrintItem(PrintJoin) : kind(Kind::Join) {}
    PrintItem(PrintSpaces spaces) : kind(Kind::Spaces), count(spaces.count) {}

    Kind kind;
    std::string text;
    double number = 0;
    int count = 0;
};

// Short names for the items of a statement.
namespace print {
inline constexpr PrintZone Zone{};
inline constexpr PrintJoin Semicolon{};
inline PrintNumber Number(double value) {
    return {value};
}
inline PrintSpaces Spc(int count) {
    return {count};
}
}  // namespace print

class PrintBuffer {
public:
    static constexpr int kZoneWidth = 14;

    // A stretch of text that starts at a given column of its line, in one
    // colour.
    struct Run {
        int column;
        std::string text;
        Rgb colour = 0;
    };
    using Line = std::vector<Run>;

    PrintBuffer();

    // One print statement. Every item is turned into text first, so a statement
    // with a number that cannot be printed (an infinity or NaN: RunTimeError,
    // Overflow) prints nothing at all. A statement without items ends the open line
    // (an empty line when nothing is open). A "," at column 0 moves nothing; after
    // that it moves to the next multiple of 14 strictly after the current column.
    void Print(std::initializer_list<PrintItem> items = {});
    void Print(const std::vector<PrintItem>& items);
    // A paragraph: prose that must be read whole (a notice), not a row of a
    // table. It is printed on a line of its own (a line left open is ended
    // first) and marked, so that whoever shows it breaks it at whole words
    // to the width it has, while the lines of the table keep their columns.
    // Each of names (a button's caption, as the text writes it) is kept
    // whole wherever it stands in the text: never broken at its blanks.
    void PrintParagraph(const std::string& text, const std::vector<std::string>& names = {});
    // Whether lines()[line] is a paragraph's.
    bool isParagraph(std::size_t line) const;
    // The stretches of a paragraph's line that are kept whole: where its
    // names stand, as bytes of the line's text (lineText). None for a
    // table's line.
    const std::vector<LineSpan>& keptWhole(std::size_t line) const;
    // A line's text as text() writes it: its runs at their columns, blanks
    // in the gaps between them.
    static std::string lineText(const Line& line);

    // Everything printed: each ended line followed by CR LF, then the open line.
    std::string text() const;
    // The lines, ended ones and the open one last, as runs placed at their zone
    // columns, for a view that places the zones itself in a proportional font.
    const std::vector<Line>& lines() const { return lines_; }
    // The current column of the open line (characters, not bytes, of UTF-8 text).
    int column() const { return column_; }

    // The colour of the text printed from now on; black until set.
    void ForeColor(Rgb colour) { colour_ = colour; }
    Rgb foreColor() const { return colour_; }

    // Empties the text, paragraphs and all, and puts the colour back to
    // black.
    void Clear();

private:
    template <class Items>
    void PrintStatement(const Items& items);
    void Write(const std::string& text);
    void Append(std::string_view piece);  // text without line breaks
    void EndLine();

    // A paragraph's line and the stretches of it kept whole.
    struct ParagraphLine {
        std::size_t line;
        std::vector<LineSpan> keptWhole;
    };
    const ParagraphLine* paragraphAt(std::size_t line) const;

    std::vector<Line> lines_;                // never empty: the last is the open line
    std::vector<ParagraphLine> paragraphs_;  // ascending lines
    int column_ = 0;
    Rgb colour_ = 0;
};

}  // namespace merivane
