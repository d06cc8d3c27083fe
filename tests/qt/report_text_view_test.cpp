#include "qt/report_text_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>

#include "app/dizionario.h"
#include "app/report_forms.h"
#include "qt/form_view.h"
#include "runtime/print_buffer.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

TEST(ReportTextView, ShowsThePrintedLinesWithTheirZonesInAFixedPitchFont) {
    testing::ScriptedPlatform platform;
    Dizionario dizionario;
    Form3 report(dizionario);
    FormView view(report);
    ReportTextView text(report, view.clientArea());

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
    testing::ScriptedPlatform platform;
    Dizionario dizionario;
    Form1 report(dizionario);
    FormView view(report);
    ReportTextView text(report, view.clientArea());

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

// A report opens showing its first line (its title and inputs), also below
// an earlier report in a window that prints below.
TEST(ReportTextView, OpensAtTheFirstLineOfTheLatestReport) {
    testing::ScriptedPlatform platform;
    Dizionario dizionario;
    Form8 report(dizionario);
    FormView view(report);
    ReportTextView text(report, view.clientArea());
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
        for (int row = 0; row < 100; ++row) {
            report.Print({print::Number(row)});
        }
        EXPECT_EQ(topLine(), std::string(name) + " report's title");
    }
}

}  // namespace
}  // namespace merivane
