// The report kit: a report's text on paper (columns in the fixed-pitch font,
// colours, pages, end of document), the two members of a report pair and
// the one way a printing failure ends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "app/run_context.h"
#include "dial_data_fixture.h"
#include "reports/printed_document.h"
#include "reports/report_output.h"
#include "reports/report_pair.h"
#include "runtime/palette.h"

namespace merivane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace print;

constexpr double kMargin = kReportPageMargin;
// The recording printer's character width and line height, twips.
constexpr double kChar = 120;
constexpr double kLine = 240;

TEST(PrintDocument, PlacesRunsAtTheirColumnsInTheirColoursThenEndsTheDocument) {
    RecordingPrinter printer;
    PrintBuffer text;
    text.Print({"ab", Zone, "cd"});
    text.ForeColor(QBColor(12));
    text.Print({"é", Semicolon, "x"});
    text.Print();
    text.Print({"open", Semicolon});

    PrintDocument(printer, text);

    // The empty line takes its place; the open line is printed last.
    EXPECT_THAT(printer.callsOf<TextCall>(),
                ElementsAre(TextCall{kMargin, kMargin, "ab", 0},
                            TextCall{kMargin + 14 * kChar, kMargin, "cd", 0},
                            TextCall{kMargin, kMargin + kLine, "éx", QBColor(12)},
                            TextCall{kMargin, kMargin + 3 * kLine, "open", QBColor(12)}));
    EXPECT_EQ(printer.endedDocuments(), 1);
    EXPECT_TRUE(std::holds_alternative<EndDocCall>(printer.calls().back().op));
}

TEST(PrintDocument, StartsANewPageWhenTheNextLineWouldPassTheBottomMargin) {
    RecordingPrinter printer;
    // Room for three lines between the margins.
    printer.setPageSize(RecordingPrinter::kA4Width, 2 * kMargin + 3 * kLine);
    PrintBuffer text;
    for (const char* line : {"1", "2", "3", "4", "5", "6", "7"}) {
        text.Print({line});
    }

    PrintDocument(printer, text);

    std::vector<std::pair<int, double>> pageAndY;
    for (const PrinterCall& call : printer.calls()) {
        if (const auto* t = std::get_if<TextCall>(&call.op)) {
            pageAndY.emplace_back(call.page, t->y);
        }
    }
    EXPECT_THAT(pageAndY, ElementsAre(std::pair{1, kMargin}, std::pair{1, kMargin + kLine},
                                      std::pair{1, kMargin + 2 * kLine}, std::pair{2, kMargin},
                                      std::pair{2, kMargin + kLine},
                                      std::pair{2, kMargin + 2 * kLine}, std::pair{3, kMargin}));
    EXPECT_EQ(printer.callsOf<NewPageCall>().size(), 2u);
    EXPECT_EQ(printer.endedDocuments(), 1);
}

// A line wider than the page goes on over the next lines, broken at a blank
// when there is one, so that no digit is lost at the paper's edge.
TEST(PrintDocument, FoldsALineWiderThanThePageWithoutLosingText) {
    RecordingPrinter printer;
    // Room for ten characters between the margins.
    printer.setPageSize(2 * kMargin + 10 * kChar, RecordingPrinter::kA4Height);
    PrintBuffer text;
    text.Print({"aaaa bbbb", Semicolon});
    text.ForeColor(QBColor(9));
    text.Print({" cccc"});
    text.Print({"0123456789AB"});

    PrintDocument(printer, text);

    EXPECT_THAT(printer.callsOf<TextCall>(),
                ElementsAre(TextCall{kMargin, kMargin, "aaaa bbbb", 0},
                            TextCall{kMargin + 4 * kChar, kMargin + kLine, "cccc", QBColor(9)},
                            TextCall{kMargin, kMargin + 2 * kLine, "0123456789", QBColor(9)},
                            TextCall{kMargin + 4 * kChar, kMargin + 3 * kLine, "AB", QBColor(9)}));
}

// A paragraph (a notice) is broken at whole words to the width between the
// margins, each of its lines at the margin as prose reads; the table's line
// below it is folded as before.
TEST(PrintDocument, BreaksAParagraphAtWholeWordsWithinTheMargins) {
    RecordingPrinter printer;
    // Room for ten characters between the margins.
    printer.setPageSize(2 * kMargin + 10 * kChar, RecordingPrinter::kA4Height);
    PrintBuffer text;
    text.ForeColor(QBColor(9));
    text.PrintParagraph("aaaa bbbb cccc dd abcdefghijkl");
    text.ForeColor(0);
    text.Print({"0123 56789 AB"});

    PrintDocument(printer, text);

    EXPECT_THAT(printer.callsOf<TextCall>(),
                ElementsAre(TextCall{kMargin, kMargin, "aaaa bbbb", QBColor(9)},
                            TextCall{kMargin, kMargin + kLine, "cccc dd", QBColor(9)},
                            TextCall{kMargin, kMargin + 2 * kLine, "abcdefghij", QBColor(9)},
                            TextCall{kMargin, kMargin + 3 * kLine, "kl", QBColor(9)},
                            TextCall{kMargin, kMargin + 4 * kLine, "0123 56789", 0},
                            TextCall{kMargin + 4 * kChar, kMargin + 5 * kLine, "AB", 0}));
}

TEST(PrintStatement, AStatementThatCannotBeComputedPrintsNothing) {
    PrintBuffer text;
    struct Out : ReportOutput {
        explicit Out(PrintBuffer& t) : text(t) {}
        Target target() const override { return Target::Window; }
        void Print(const Items& items) override { text.Print(items); }
        void PrintParagraph(const std::string& paragraph,
                            const std::vector<std::string>& names) override {
            text.PrintParagraph(paragraph, names);
        }
        void ForeColor(int) override {}
        PrintBuffer& text;
    } out(text);

    EXPECT_TRUE(PrintStatement(out, [] { return Items{"a", Zone, Number(1)}; }));
    EXPECT_FALSE(PrintStatement(out, [] {
        return Items{"label ", Number(std::numeric_limits<double>::infinity())};
    }));
    EXPECT_FALSE(PrintStatement(out, [] {
        throw RunTimeError(RunTimeErrorKind::DivisionByZero);
        return Items{"never"};
    }));
    EXPECT_EQ(text.text(), "a" + std::string(13, ' ') + " 1 \r\n");
}

// A report pair whose writer prints two lines in two colours and leaves a
// mark in the dial state.
class ReportPairTest : public DialDataTest {
protected:
    ReportWriter writer = [](const RunContext& run, ReportOutput& out) {
        run.dati.CentroX = 42;
        out.Print({out.toPrinter() ? "printer" : "window"});
        out.ForeColor(12);
        out.Print({"red"});
    };
};

TEST_F(ReportPairTest, TheScreenWriterReloadsAWindowThatStartsEmptyAndPrintsBelowInTheOthers) {
    app.form1.Print({"old"});
    app.form2.Print({"old"});
    RunScreenWriter(app, app.form1, TwinPolicy{}, writer);
    RunScreenWriter(app, app.form2, TwinPolicy{}, writer);

    EXPECT_EQ(app.form1.text(), "window\r\nred\r\n");
    EXPECT_EQ(app.form2.text(), "old\r\nwindow\r\nred\r\n");
    EXPECT_TRUE(app.form1.visible());
    EXPECT_EQ(ColouredLines(app.form1)[1], "12\tred|");
}

TEST_F(ReportPairTest, ATwinPrintsBlackOrInColoursAsItsPolicySays) {
    RunPrinterTwin(app, TwinPolicy{nullptr, TwinPolicy::Colours::Black}, writer);
    EXPECT_THAT(printedColours(), ElementsAre(QBColor(0)));
    EXPECT_THAT(printedLines(0), ElementsAre("printer", "red"));

    RunPrinterTwin(app, TwinPolicy{nullptr, TwinPolicy::Colours::Kept}, writer);
    EXPECT_EQ(platform.recordingPrinter().endedDocuments(), 2);
    std::vector<Rgb> second;
    for (const PrinterCall& call : platform.recordingPrinter().calls()) {
        if (const auto* t = std::get_if<TextCall>(&call.op); t && call.document == 1) {
            second.push_back(t->colour);
        }
    }
    EXPECT_THAT(second, ElementsAre(QBColor(0), QBColor(12)));
}

TEST_F(ReportPairTest, ATwinRunFromItsWindowsMenuShowsTheWindowWithItsTextKept) {
    RunScreenWriter(app, app.form1, TwinPolicy{}, writer);
    app.form1.StampaDatiFondamentali = [this] {
        RunPrinterTwin(app, TwinPolicy{&app.form1, TwinPolicy::Colours::Black}, writer);
    };
    app.form1.unload();
    app.form1.Print({"kept"});

    app.form1.menuFond_Click();

    EXPECT_TRUE(app.form1.visible());
    EXPECT_EQ(app.form1.text(), "kept\r\n");
    EXPECT_EQ(platform.recordingPrinter().endedDocuments(), 1);
}

TEST_F(ReportPairTest, APrinterFailureAbortsTheDocumentAndIsReportedOnce) {
    // A failure at the first drawing (no printer, no PDF named) and one in
    // the middle of the report.
    for (const int callsThatSucceed : {0, 1}) {
        SCOPED_TRACE(callsThatSucceed);
        platform.recordingPrinter().forget();
        const std::size_t messagesBefore = platform.msgBoxes().size();
        app.dati.CentroX = 0;
        platform.recordingPrinter().failAfter(callsThatSucceed);

        RunPrinterTwin(app, TwinPolicy{nullptr, TwinPolicy::Colours::Black}, writer);

        ASSERT_EQ(platform.msgBoxes().size(), messagesBefore + 1);
        EXPECT_EQ(platform.msgBoxes().back(),
                  (MsgBoxCall{"Stampa non riuscita: Printer error", MsgButtons::Ok,
                              MsgIcon::Exclamation, ""}));
        EXPECT_THAT(platform.recordingPrinter().callsOf<EndDocCall>(), IsEmpty());
        EXPECT_EQ(platform.recordingPrinter().callsOf<AbortDocCall>().size(), 1u);
        EXPECT_EQ(platform.recordingPrinter().callsOf<TextCall>().size(),
                  static_cast<std::size_t>(callsThatSucceed));
        // What the writer computed stays in the dial state.
        EXPECT_EQ(app.dati.CentroX, 42);
    }
}

// Cancelling the PDF name dialog is the user's choice: nothing is printed
// and nothing is said; the next print runs.
TEST_F(ReportPairTest, ACancelledPrintShowsNothing) {
    platform.recordingPrinter().cancelNextDocument();
    RunPrinterTwin(app, TwinPolicy{nullptr, TwinPolicy::Colours::Black}, writer);
    EXPECT_THAT(platform.msgBoxes(), IsEmpty());
    EXPECT_THAT(platform.recordingPrinter().callsOf<TextCall>(), IsEmpty());
    EXPECT_EQ(platform.recordingPrinter().endedDocuments(), 0);

    RunPrinterTwin(app, TwinPolicy{nullptr, TwinPolicy::Colours::Black}, writer);
    EXPECT_EQ(platform.recordingPrinter().endedDocuments(), 1);
    EXPECT_THAT(platform.msgBoxes(), IsEmpty());
}

}  // namespace
}  // namespace merivane::testing
