#include "qt/report_text_view.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/report_window.h"
#include "qt/control_widgets.h"
#include "qt/qt_surface.h"
#include "runtime/word_wrap.h"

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

// A line's text with blanks in the gaps between its runs, and the colour
// each byte shows in (none in a gap).
struct ShownText {
    std::string utf8;
    std::vector<std::optional<Rgb>> colours;
};

ShownText TextOf(const PrintBuffer::Line& line) {
    ShownText shown;
    int column = 0;
    for (const PrintBuffer::Run& run : line) {
        if (run.column > column) {
            shown.utf8.append(static_cast<std::size_t>(run.column - column), ' ');
            shown.colours.resize(shown.utf8.size());
            column = run.column;
        }
        shown.utf8 += run.text;
        shown.colours.resize(shown.utf8.size(), run.colour);
        column += static_cast<int>(QString::fromStdString(run.text).toUcs4().size());
    }
    return shown;
}

// The bytes [begin, end) of shown, each stretch in its colour.
void InsertPiece(QTextCursor& cursor, const ShownText& shown, std::size_t begin, std::size_t end) {
    while (begin < end) {
        std::size_t stretch = begin + 1;
        while (stretch < end && shown.colours[stretch] == shown.colours[begin]) {
            ++stretch;
        }
        QTextCharFormat format;
        if (shown.colours[begin]) {
            format.setForeground(toQColor(*shown.colours[begin]));
        }
        cursor.insertText(
            QString::fromUtf8(shown.utf8.data() + begin, static_cast<qsizetype>(stretch - begin)),
            format);
        begin = stretch;
    }
}

// One line of the report: its runs at their columns, blanks between them.
void InsertLine(QTextCursor& cursor, const PrintBuffer::Line& line) {
    const ShownText shown = TextOf(line);
    InsertPiece(cursor, shown, 0, shown.utf8.size());
}

}  // namespace

ReportTextView::ReportTextView(ReportWindow& report, QWidget& clientArea)
    : QPlainTextEdit(&clientArea), report_(report) {
    setReadOnly(true);
    // Nothing the user does changes the text: the view keeps no history of
    // its own edits (a new line, a paragraph broken again).
    document()->setUndoRedoEnabled(false);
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
        paragraphs_.clear();
        piecesAtWidth_.clear();
    }
    if (wrapWidth() != wrappedFor_) {
        rewrap();
    }
    cursor.setPosition(openLineStart_);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    int widest = Columns(lines.back());
    for (; shownLines_ < ended; ++shownLines_) {
        if (report_.output().isParagraph(shownLines_)) {
            const std::vector<LineSpan>& pieces = piecesOf(shownLines_);
            insertParagraph(cursor, lines[shownLines_], pieces);
            paragraphs_.push_back({shownLines_, pieces});
        } else {
            widest = std::max(widest, Columns(lines[shownLines_]));
            InsertLine(cursor, lines[shownLines_]);
        }
        cursor.insertText(QStringLiteral("\n"), QTextCharFormat());
    }
    openLineStart_ = cursor.position();
    InsertLine(cursor, lines.back());
    // Without wrapping the scroll bar counts blocks.
    verticalScrollBar()->setValue(blockOf(report_.firstLineOfReport()));
    if (widest > widestLine_) {
        widestLine_ = widest;
        widenFor(widest);
    }
}

double ReportTextView::wrapWidth() const {
    return viewport()->width() - 2 * document()->documentMargin();
}

const std::vector<LineSpan>& ReportTextView::piecesOf(std::size_t line) {
    const PrintBuffer& output = report_.output();
    ParagraphKey key{PrintBuffer::lineText(output.lines()[line]), output.keptWhole(line)};
    auto known = piecesAtWidth_.find(key);
    if (known == piecesAtWidth_.end()) {
        const QFontMetricsF metrics(font());
        const TextMeasure widthOf = [&metrics](std::string_view piece) {
            return metrics.horizontalAdvance(
                QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())));
        };
        std::vector<LineSpan> pieces = WrapAtWords(key.first, wrapWidth(), widthOf, key.second);
        known = piecesAtWidth_.emplace(std::move(key), std::move(pieces)).first;
    }
    return known->second;
}

void ReportTextView::insertParagraph(QTextCursor& cursor, const PrintBuffer::Line& line,
                                     const std::vector<LineSpan>& pieces) {
    const ShownText shown = TextOf(line);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            cursor.insertText(QStringLiteral("\n"), QTextCharFormat());
        }
        InsertPiece(cursor, shown, pieces[i].begin, pieces[i].end);
    }
}

int ReportTextView::blockOf(std::size_t line) const {
    int block = static_cast<int>(line);
    for (const ShownParagraph& paragraph : paragraphs_) {
        if (paragraph.line < line) {
            block += paragraph.blocks() - 1;
        }
    }
    return block;
}

std::size_t ReportTextView::lineAt(int block) const {
    int more = 0;  // blocks that the paragraphs above take beyond their lines
    for (const ShownParagraph& paragraph : paragraphs_) {
        const int first = static_cast<int>(paragraph.line) + more;
        if (block < first) {
            break;
        }
        if (block < first + paragraph.blocks()) {
            return paragraph.line;
        }
        more += paragraph.blocks() - 1;
    }
    return static_cast<std::size_t>(std::max(0, block - more));
}

// The paragraphs shown are broken again for the width the view has now, the
// line at the top of the view kept there. Each text is broken once, however
// many copies of it the report keeps; a copy whose pieces stay as they were
// is left alone, and one whose pieces change is replaced in one edit, which
// the view lays out once.
void ReportTextView::rewrap() {
    wrappedFor_ = wrapWidth();
    piecesAtWidth_.clear();
    if (paragraphs_.empty()) {
        return;
    }
    const std::size_t top = lineAt(verticalScrollBar()->value());
    const std::vector<PrintBuffer::Line>& lines = report_.output().lines();
    int more = 0;  // blocks that the paragraphs above take beyond their lines
    for (ShownParagraph& paragraph : paragraphs_) {
        const std::vector<LineSpan>& pieces = piecesOf(paragraph.line);
        if (pieces != paragraph.pieces) {
            QTextCursor cursor(
                document()->findBlockByNumber(static_cast<int>(paragraph.line) + more));
            cursor.beginEditBlock();
            cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor,
                                paragraph.blocks() - 1);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            const int removed = cursor.selectionEnd() - cursor.selectionStart();
            cursor.removeSelectedText();
            const int start = cursor.position();
            insertParagraph(cursor, lines[paragraph.line], pieces);
            openLineStart_ += cursor.position() - start - removed;
            cursor.endEditBlock();
            paragraph.pieces = pieces;
        }
        more += paragraph.blocks() - 1;
    }
    verticalScrollBar()->setValue(blockOf(top));
}

void ReportTextView::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    if (wrapWidth() != wrappedFor_) {
        rewrap();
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
