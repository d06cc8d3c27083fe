#pragma once
// The text of a report window: read-only, scrollable, in a fixed-pitch font
// so that the 14-column print zones line up, each run of text in its own
// colour. It fills the client area of the window's form view and follows
// the report as the writers print into it; a report wider than the window
// widens it, as far as the screen allows, so that its lines show whole. A
// paragraph (a notice) does not widen it: it is broken at whole words to the
// width the view shows, measured in the view's font, a name it keeps whole
// never broken, and broken again when that width changes, so that every
// word of it is seen; the lines of the table stay as they are printed. A
// window that keeps many reports keeps many copies of one notice: each text
// is broken once a width, and a copy whose lines stay as they are is left
// as it stands.

#include <QPlainTextEdit>
#include <QTextCursor>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/print_buffer.h"
#include "runtime/word_wrap.h"

namespace merivane {

class ReportWindow;

class ReportTextView : public QPlainTextEdit {
public:
    ReportTextView(ReportWindow& report, QWidget& clientArea);
    ~ReportTextView() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A paragraph of the report as shown: its line and the pieces of its
    // text that it is broken into, a block (line of the view) each.
    struct ShownParagraph {
        std::size_t line;
        std::vector<LineSpan> pieces;
        int blocks() const { return static_cast<int>(pieces.size()); }
    };
    // A paragraph's text and the stretches of it kept whole: what its
    // breaks depend on, beside the width.
    using ParagraphKey = std::pair<std::string, std::vector<LineSpan>>;

    void follow();
    // The width a paragraph's line may take: the view's, within the
    // document's margins (pixels).
    double wrapWidth() const;
    // The pieces the report's paragraph line breaks into at wrapWidth().
    const std::vector<LineSpan>& piecesOf(std::size_t line);
    // Inserts the report's line broken into pieces, a block each.
    void insertParagraph(QTextCursor& cursor, const PrintBuffer::Line& line,
                         const std::vector<LineSpan>& pieces);
    void rewrap();
    // The block that shows the report's line, and the line a block shows.
    int blockOf(std::size_t line) const;
    std::size_t lineAt(int block) const;
    // Widens the report's window to show `columns` characters, within the
    // screen.
    void widenFor(int columns);

    ReportWindow& report_;
    int subscription_ = 0;
    // The report's ended lines already shown; the open line after them is
    // shown again at each change.
    std::size_t shownLines_ = 0;
    // Where the open line starts in the document.
    int openLineStart_ = 0;
    // The widest line shown, in characters.
    int widestLine_ = 0;
    // The paragraphs shown, in order, and the width they are broken for.
    std::vector<ShownParagraph> paragraphs_;
    double wrappedFor_ = -1;
    // The pieces of each paragraph text at wrappedFor_, however many copies
    // of it the report keeps.
    std::map<ParagraphKey, std::vector<LineSpan>> piecesAtWidth_;
};

}  // namespace merivane
