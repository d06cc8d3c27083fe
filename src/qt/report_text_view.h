#pragma once
// The text of a report window: read-only, scrollable, in a fixed-pitch font
// so that the 14-column print zones line up, each run of text in its own
// colour. It fills the client area of the window's form view and follows
// the report as the writers print into it; a report wider than the window
// widens it, as far as the screen allows, so that its lines show whole.

#include <QPlainTextEdit>

namespace merivane {

class ReportWindow;

class ReportTextView : public QPlainTextEdit {
public:
    ReportTextView(ReportWindow& report, QWidget& clientArea);
    ~ReportTextView() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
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
};

}  // namespace merivane
