#pragma once
// The text of a report window: read-only, scrollable, in a fixed-pitch font
// so that the 14-column print zones line up, each run of text in its own
// colour. It fills the client area of the window's form view and follows
// the report as the writers print into it; a report wider than the window
// widens it, as far as the screen allows, so that its lines show whole. A
// paragraph (a notice) does not widen it: it is broken at whole words to the
// width the view shows, measured in the view's font, and broken again when
// that width changes, so that every word of it is seen; the lines of the
// table stay as they are printed.

#include <QPlainTextEdit>
#include <QTextCursor>
#include <cstddef>
#include <vector>

#include "runtime/print_buffer.h"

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
    // A paragraph of the report as shown: its line and the blocks (lines of
    // the view) it is broken into.
    struct ShownParagraph {
        std::size_t line;
        int blocks;
    };

    void follow();
    // The width a paragraph's line may take: the view's, within the
    // document's margins (pixels).
    double wrapWidth() const;
    // Inserts the paragraph's line broken for wrapWidth(), a block each
    // piece; returns how many.
    int insertParagraph(QTextCursor& cursor, const PrintBuffer::Line& line);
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
};

}  // namespace merivane
