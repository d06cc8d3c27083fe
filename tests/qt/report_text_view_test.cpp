#include "qt/report_text_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextDocument>
#include <string>
#include <vector>

#include "app/dizionario.h"
#include "app/report_forms.h"
#include "qt/form_view.h"
#include "runtime/print_buffer.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

// A report window of kind Form shown in its view, with the text view that
// follows it.
template <class Form>
struct ShownReport {
    testing::ScriptedPlatform platform;
    Dizionario dizionario;
    Form report{dizionario};
    FormView view{report};
    ReportTextView text{report, view.clientArea()};
};

TEST(ReportTextView, ShowsThePrintedLinesWithTheirZonesInAFixedPitchFont) {
    ShownReport<Form3> shown;
    auto& [platform, dizionario, report, view, text] = shown;

    using namespace print;
    report.Print({"ora", Zone, Number(1.5)});
    report.Print({"abc"});
    EXPECT_EQ(text.toPlainText(), QString("ora") + QString(11, ' ') + QString(" 1.5 \nabc\n"));
    EXPECT_TRUE(text.isReadOnly());
    EXPECT_TRUE(QFontInfo(text.font()).fixedPitch());

    view.resize(400, 300);
    EXPECT_EQ(text.geometry(), view.clientArea().rect());
}

// Each run shows in its colour; a report that starts on an emptied window
// replaces the text shown.
TEST(ReportTextView, ShowsEachRunInItsColourAndStartsAgainWhenTheWindowIsEmptied) {
    ShownReport<Form1> shown;
    auto& [platform, dizionario, report, view, text] = shown;

    using namespace print;
    report.Print({"black", Semicolon});
    report.ForeColor(0x0000FF);  // light red: red in the lowest byte
    report.Print({"red", Zone, "too"});
    report.Print({"open", Semicolon});
    EXPECT_EQ(text.toPlainText(), QString("blackred") + QString(6, ' ') + "too\nopen");

    const QTextBlock first = text.document()->firstBlock();
    auto colourAt = [&first](int position) {
        for (auto it = first.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() <= position &&
                position < fragment.position() + fragment.length()) {
                return fragment.charFormat().foreground().color();
            }
        }
        return QColor();
    };
    EXPECT_EQ(colourAt(0), QColor(0, 0, 0));
    EXPECT_EQ(colourAt(5), QColor(255, 0, 0));
    EXPECT_EQ(colourAt(14), QColor(255, 0, 0));

    report.beginReport();
    report.Print({"new"});
    EXPECT_EQ(text.toPlainText(), QString("new\n"));
}

// A sentence of 152 characters, as long as the longest notice.
const std::string kParagraph =
    "Numbers of the dial as drawn before the Invert X button (its northern twin): after "
    "Invert X every abscissa changes sign, the chosen lines' too, and more.";

// A report opens showing its first line (its title and inputs), also below
// an earlier report in a window that prints below, whose paragraphs the view
// shows over more lines than they were printed on; a view made narrower
// keeps that line at its top.
TEST(ReportTextView, OpensAtTheFirstLineOfTheLatestReport) {
    ShownReport<Form8> shown;
    auto& [platform, dizionario, report, view, text] = shown;
    view.resize(400, 300);
    view.show();

    // The line at the top of the view.
    auto topLine = [&text] {
        QCoreApplication::processEvents();
        return text.cursorForPosition(QPoint(1, 1)).block().text().toStdString();
    };
    for (const char* name : {"first", "second"}) {
        SCOPED_TRACE(name);
        report.beginReport();
        report.Print({std::string(name) + " report's title"});
        report.PrintParagraph(kParagraph);
        for (int row = 0; row < 100; ++row) {
            report.Print({print::Number(row)});
        }
        EXPECT_EQ(topLine(), std::string(name) + " report's title");
    }
    view.resize(250, 300);
    EXPECT_EQ(topLine(), "second report's title");
}

// The words of the view's lines from `first` to the one before `end`.
std::string Joined(const QStringList& lines, int first, int end) {
    return lines.mid(first, end - first).join(' ').toStdString();
}

// A paragraph is broken at whole words to the width the view shows, in the
// view's font, and broken again when that width changes; it does not widen
// the window as a table's line does, and the table's lines, wider than the
// view or not, stay as they were printed.
TEST(ReportTextView, BreaksAParagraphAtWholeWordsToTheWidthItShows) {
    ShownReport<Form3> shown;
    auto& [platform, dizionario, report, view, text] = shown;
    view.resize(400, 300);
    view.show();
    const int designWidth = report.clientWidth();

    using namespace print;
    report.Print({"title"});
    report.ForeColor(0x0000FF);
    report.PrintParagraph(kParagraph);
    report.ForeColor(0);
    report.Print({"row", Zone, "1", Zone, "2"});
    EXPECT_EQ(report.clientWidth(), designWidth);

    const QFontMetricsF metrics(text.font());
    const double margin = text.document()->documentMargin();
    for (const int width : {400, 250, 600, 250}) {
        SCOPED_TRACE(width);
        view.resize(width, 300);
        QCoreApplication::processEvents();
        const QStringList lines = text.toPlainText().split('\n');
        ASSERT_GE(lines.size(), 5);
        const int notice = static_cast<int>(lines.size()) - 3;  // lines 1 to notice
        EXPECT_GE(notice, 2);
        EXPECT_EQ(lines.front(), "title");
        EXPECT_EQ(Joined(lines, 1, notice + 1), kParagraph);
        for (int i = 1; i <= notice; ++i) {
            EXPECT_LE(margin + metrics.horizontalAdvance(lines[i]), text.viewport()->width())
                << lines[i].toStdString();
        }
        EXPECT_EQ(lines[notice + 1], "row" + QString(11, ' ') + "1" + QString(13, ' ') + "2");
        // The paragraph keeps its colour over all its lines.
        for (QTextBlock block = text.document()->findBlockByNumber(1);
             block.blockNumber() <= notice; block = block.next()) {
            EXPECT_EQ(block.begin().fragment().charFormat().foreground().color(),
                      QColor(255, 0, 0));
        }
    }

    // A table line wider than the view stays whole on its line.
    const std::string wide(200, '-');
    report.Print({wide});
    const QStringList lines = text.toPlainText().split('\n');
    EXPECT_EQ(lines[lines.size() - 2].toStdString(), wide);
}

// A window that prints below keeps a copy of the paragraph in each report.
// A resize that keeps the width, or changes it so little that no break
// moves, leaves the text as it stands; one that moves the breaks replaces
// each copy once, and nothing of the table's lines.
TEST(ReportTextView, RebreaksTheParagraphsOnlyWhereTheirBreaksMove) {
    ShownReport<Form8> shown;
    auto& [platform, dizionario, report, view, text] = shown;
    view.resize(400, 300);
    view.show();
    constexpr int kReports = 3;
    for (int copy = 0; copy < kReports; ++copy) {
        report.beginReport();
        report.Print({"title"});
        report.PrintParagraph(kParagraph);
        report.Print({"row", print::Zone, print::Number(copy)});
    }
    QCoreApplication::processEvents();

    // The changes the view makes to its text, in the order it makes them.
    struct Change {
        int from;
        int removed;
        int added;
    };
    std::vector<Change> changes;
    QObject::connect(text.document(), &QTextDocument::contentsChange,
                     [&changes](int from, int removed, int added) {
                         changes.push_back({from, removed, added});
                     });
    auto resizeTo = [&](int width, int height) {
        changes.clear();
        const QString before = text.toPlainText();
        view.resize(width, height);
        QCoreApplication::processEvents();
        return before;
    };

    resizeTo(400, 200);
    EXPECT_EQ(changes.size(), 0u) << "a height alone";
    const QString unmoved = resizeTo(401, 200);
    ASSERT_EQ(text.toPlainText(), unmoved) << "one pixel more moves a break: try another width";
    EXPECT_EQ(changes.size(), 0u) << "no break moved";

    const QString before = resizeTo(250, 200);
    ASSERT_NE(text.toPlainText(), before);
    ASSERT_EQ(changes.size(), static_cast<std::size_t>(kReports));
    const QString shownText = text.toPlainText();
    const QString paragraph = QString::fromStdString(kParagraph);
    int shift = 0;  // how much the changes above moved the text before them
    for (const Change& change : changes) {
        // Each change starts on a copy's first line and takes out its lines
        // as they were, the table's rows untouched.
        EXPECT_EQ(shownText.mid(change.from - 1, 1), "\n");
        EXPECT_TRUE(shownText.mid(change.from).startsWith("Numbers of"));
        const QString removed = before.mid(change.from - shift, change.removed);
        EXPECT_EQ(removed.split('\n').join(' '), paragraph);
        shift += change.added - change.removed;
    }
}

}  // namespace
}  // namespace merivane
