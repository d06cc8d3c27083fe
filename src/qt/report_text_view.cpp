#include "qt/report_text_view.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QScreen>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>
#include <cmath>

#include "app/report_window.h"
#include "qt/control_widgets.h"
#include "qt/qt_surface.h"

namespace merivane {

namespace {

// The characters a line takes: up to the end of its last run.
int Columns(const PrintBuffer::Line& line) {
    if (line.empty()) {
        return 0;
    }
    return line.back().column +
           static_cast<int>(QString::fromStdString(line.back().text).toUcs4().size());
}

// One line of the report: its runs at their columns, blanks between them.
void InsertLine(QTextCursor& cursor, const PrintBuffer::Line& line) {
    int column = 0;
    for (const PrintBuffer::Run& run : line) {
        if (run.column > column) {
            cursor.insertText(QString(run.column - column, ' '), QTextCharFormat());
            column = run.column;
        }
        QTextCharFormat format;
        format.setForeground(toQColor(run.colour));
        const QString text = QString::fromStdString(run.text);
        cursor.insertText(text, format);
        column += static_cast<int>(text.toUcs4().size());
    }
}

}  // namespace

ReportTextView::ReportTextView(ReportWindow& report, QWidget& clientArea)
    : QPlainTextEdit(&clientArea), report_(report) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed(QStringLiteral("Liberation Mono"), 9);
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    setFont(fixed);
    setGeometry(clientArea.rect());
    clientArea.installEventFilter(this);
    subscription_ = report_.subscribeText([this] { follow(); });
    follow();
}

ReportTextView::~ReportTextView() {
    report_.unsubscribeText(subscription_);
}

// The writers print line by line: the lines ended since the last change are
// added and the open line is shown anew; the view shows the latest report
// from its first line, its title and inputs. A window emptied for a new
// report starts the text again.
void ReportTextView::follow() {
    const std::vector<PrintBuffer::Line>& lines = report_.output().lines();
    const std::size_t ended = lines.size() - 1;
    QTextCursor cursor(document());
    if (ended < shownLines_) {
        clear();
        shownLines_ = 0;
        openLineStart_ = 0;
        widestLine_ = 0;
    }
    cursor.setPosition(openLineStart_);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    int widest = Columns(lines.back());
    for (; shownLines_ < ended; ++shownLines_) {
        widest = std::max(widest, Columns(lines[shownLines_]));
        InsertLine(cursor, lines[shownLines_]);
        cursor.insertText(QStringLiteral("\n"), QTextCharFormat());
    }
    openLineStart_ = cursor.position();
    InsertLine(cursor, lines.back());
    // Without wrapping the scroll bar counts lines.
    verticalScrollBar()->setValue(static_cast<int>(report_.firstLineOfReport()));
    if (widest > widestLine_) {
        widestLine_ = widest;
        widenFor(widest);
    }
}

void ReportTextView::widenFor(int columns) {
    // The text, the document's margins, the frame and the vertical bar.
    // The advance of a character is fractional: rounded per line, not per
    // character.
    const int textPixels =
        static_cast<int>(
            std::ceil(columns * QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0')))) +
        2 * static_cast<int>(std::ceil(document()->documentMargin())) + 2 * frameWidth() +
        verticalScrollBar()->sizeHint().width();
    int needed = textPixels;
    if (const QScreen* shown = screen()) {
        // No wider than the screen with the window's frame around it.
        const int around = window()->frameGeometry().width() - width();
        needed = std::min(needed, shown->availableGeometry().width() - around);
    }
    if (needed * kTwipsPerPixel > report_.clientWidth()) {
        report_.setClientSize(needed * kTwipsPerPixel, report_.clientHeight());
    }
}

bool ReportTextView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

}  // namespace merivane
