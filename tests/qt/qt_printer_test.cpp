/*
 * Tests QtPrinter printing to PDF, with the save dialog answered from a queue. A document opens at
 * the first drawing call, which asks the platform for a file name once and starts page 1; newPage
 * moves the count on, endDoc writes the file and resets page and position to 0, and abortDoc drops
 * the document without writing. A cancelled dialog throws PrintCancelled and a file that cannot be
 * written throws CannotWriteFile. Page counts are read back from the written file's page tree.
 */
#include "qt/qt_printer.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "qt/qt_platform.h"
#include "runtime/run_time_error.h"

namespace merivane {
namespace {

namespace fs = std::filesystem;

// Answers the PDF save dialog from a queue instead of showing it.
class PdfNamingPlatform : public QtPlatform {
public:
    // Records every request and answers with the front of the queue; an empty queue answers like a
    // cancelled dialog.
    std::optional<std::string> saveFileDialog(const FileDialogRequest& request) override {
        requests.push_back(request);
        if (answers.empty()) {
            return std::nullopt;
        }
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<std::optional<std::string>> answers;
    std::vector<FileDialogRequest> requests;
};

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The page count of the PDF's page tree: the "/Count" after "/Type /Pages".
int pdfPageCount(const fs::path& path) {
    const std::string pdf = readAll(path);
    // If the tree is missing, tree is npos and the search for /Count starts past the end and also
    // gives npos, so the single check below covers both.
    const std::size_t tree = pdf.find("/Type /Pages");
    const std::size_t count = pdf.find("/Count ", tree);
    if (tree == std::string::npos || count == std::string::npos) {
        return -1;
    }
    // Skips the 7 characters of "/Count " and parses from the next 8; stoi stops at the first
    // non-digit, so "3 /Kids" gives 3.
    return std::stoi(pdf.substr(count + 7, 8));
}

class PrinterToPdf : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp_.isValid()); }
    std::string pdf(const std::string& name) const {
        return (fs::path(temp_.path().toStdString()) / name).string();
    }
    // The next document goes to this file.
    std::string nameNext(const std::string& name) {
        // Each call queues one answer, so names reach documents in the order the documents ask for
        // them.
        platform_.answers.push_back(pdf(name));
        return pdf(name);
    }

    QTemporaryDir temp_;
    PdfNamingPlatform platform_;
    // Declared after platform_, so it is built after and destroyed before the platform it refers
    // to.
    QtPrinter printer_{platform_, false};
};

TEST_F(PrinterToPdf, PaperIsA4InTwips) {
    // A4 is 210 x 297 mm; at 1440 twips an inch that is 11905.5 x 16837.8, rounded to 11906 x
    // 16838, the same before and after a document starts.
    EXPECT_DOUBLE_EQ(printer_.widthTwips(), 11906.0);
    EXPECT_DOUBLE_EQ(printer_.heightTwips(), 16838.0);
    nameNext("a4.pdf");
    printer_.printLine("x");
    EXPECT_DOUBLE_EQ(printer_.widthTwips(), 11906.0);
    EXPECT_DOUBLE_EQ(printer_.heightTwips(), 16838.0);
    printer_.endDoc();
}

TEST_F(PrinterToPdf, FirstDrawingAsksForThePdfOnce) {
    const std::string file = nameNext("dial.pdf");
    EXPECT_EQ(printer_.page(), 0);
    // Line, circle and text all go into one document, and only the first of them asks for a name.
    printer_.line(0, 0, 5670, 5670, 0, 2, DrawStyle::Solid);
    printer_.circle(5670, 5670, 1000, 0, 2, 0, 0, 1);
    printer_.printLine("Marchio");
    ASSERT_EQ(platform_.requests.size(), 1u);
    EXPECT_EQ(platform_.requests[0].filter, "PDF|*.pdf");
    EXPECT_EQ(platform_.requests[0].defaultExtension, "pdf");
    EXPECT_EQ(printer_.page(), 1);
    printer_.endDoc();
    EXPECT_EQ(printer_.page(), 0);
    EXPECT_EQ(readAll(file).substr(0, 4), "%PDF");
    EXPECT_EQ(pdfPageCount(file), 1);
}

TEST_F(PrinterToPdf, NewPageCountsPages) {
    const std::string file = nameNext("cells.pdf");
    printer_.printLine(" 1 ");
    printer_.newPage();
    // After drawn content, newPage moves the count to 2 at once, before anything is drawn on the
    // new page.
    EXPECT_EQ(printer_.page(), 2);
    printer_.printLine(" 2 ");
    printer_.newPage();
    printer_.printLine(" 3 ");
    EXPECT_EQ(printer_.page(), 3);
    printer_.endDoc();
    EXPECT_EQ(pdfPageCount(file), 3);
}

TEST_F(PrinterToPdf, ANewPageLeftEmptyIsNotPrinted) {
    const std::string file = nameNext("trailing.pdf");
    printer_.printLine(" 1 ");
    printer_.newPage();
    EXPECT_EQ(printer_.page(), 2);
    printer_.endDoc();
    // page() said 2, but the empty last page is left out when the file is written.
    EXPECT_EQ(pdfPageCount(file), 1);
}

TEST_F(PrinterToPdf, TwoNewPagesInARowLeaveABlankPage) {
    const std::string file = nameNext("blank.pdf");
    printer_.printLine(" 1 ");
    printer_.newPage();
    printer_.newPage();
    printer_.printLine(" 3 ");
    EXPECT_EQ(printer_.page(), 3);
    printer_.endDoc();
    // The blank middle page is kept because a later page has content.
    EXPECT_EQ(pdfPageCount(file), 3);
}

TEST_F(PrinterToPdf, NewPageBeforeAnyDrawingStartsNothing) {
    printer_.setCurrentY(850.5);
    printer_.newPage();
    EXPECT_EQ(printer_.page(), 0);
    // Resets the position even with no document open, and asks for no file.
    EXPECT_EQ(printer_.currentY(), 0.0);
    EXPECT_TRUE(platform_.requests.empty());
}

TEST_F(PrinterToPdf, PrintLineMovesToTheStartOfTheNextLine) {
    nameNext("lines.pdf");
    printer_.setCurrentX(850.5);
    printer_.setCurrentY(850.5);
    printer_.printLine("Nessuna area");
    const double lineHeight = printer_.currentY() - 850.5;
    EXPECT_EQ(printer_.currentX(), 0.0);
    EXPECT_NEAR(lineHeight, printer_.textHeight("x"), 1e-9);
    EXPECT_GT(lineHeight, 150.0);  // a readable font: over 7.5 points
    EXPECT_LT(lineHeight, 400.0);
    printer_.printLine("");
    // An empty line still moves down by one line.
    EXPECT_NEAR(printer_.currentY(), 850.5 + 2 * lineHeight, 1e-9);
    printer_.newPage();
    EXPECT_EQ(printer_.currentX(), 0.0);
    EXPECT_EQ(printer_.currentY(), 0.0);
    printer_.endDoc();
}

TEST_F(PrinterToPdf, EachDocumentAsksAgain) {
    const std::string first = nameNext("first.pdf");
    const std::string second = nameNext("second.pdf");
    printer_.printLine("one");
    // endDoc closes the document, so the next drawing asks again and takes the second queued name.
    printer_.endDoc();
    printer_.printLine("two");
    printer_.endDoc();
    EXPECT_EQ(platform_.requests.size(), 2u);
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));
}

TEST_F(PrinterToPdf, ACancelledDialogCancelsTheDrawing) {
    // Both nullopt and an empty name count as cancelled: the drawing throws and no page opens.
    for (const std::optional<std::string>& answer : {std::optional<std::string>{}, {""}}) {
        platform_.answers.push_back(answer);
        EXPECT_THROW(printer_.line(0, 0, 100, 100, 0, 1, DrawStyle::Solid), PrintCancelled);
        EXPECT_EQ(printer_.page(), 0);
    }
    // Clears whatever the cancelled attempts left before a real document starts.
    printer_.abortDoc();
    // The next drawing starts a new document.
    const std::string file = nameNext("after.pdf");
    printer_.printLine("x");
    printer_.endDoc();
    EXPECT_TRUE(fs::exists(file));
}

// A file that cannot be written is a failed save, named as such.
TEST_F(PrinterToPdf, UnwritableFileFailsEndDoc) {
    // The folder does not exist, so the PDF cannot be written there.
    platform_.answers.push_back(pdf("missing-folder/dial.pdf"));
    printer_.printLine("x");
    try {
        printer_.endDoc();
        FAIL() << "no error";
    } catch (const CannotWriteFile& error) {
        EXPECT_EQ(error.kind(), RunTimeErrorKind::FileError);
        EXPECT_EQ(error.path(), pdf("missing-folder/dial.pdf"));
    }
    // After the failed save the document is gone: page and position are reset and a second endDoc
    // has nothing to write.
    EXPECT_EQ(printer_.page(), 0);
    EXPECT_EQ(printer_.currentY(), 0.0);
    EXPECT_NO_THROW(printer_.endDoc());
}

TEST_F(PrinterToPdf, AbortThrowsTheDocumentAway) {
    const std::string file = nameNext("aborted.pdf");
    printer_.printLine("x");
    printer_.newPage();
    printer_.printLine("y");
    printer_.abortDoc();
    EXPECT_EQ(printer_.page(), 0);
    // Nothing is written although a name was already chosen.
    EXPECT_FALSE(fs::exists(file));
    // The next document starts afresh, without the forgotten pages.
    const std::string next = nameNext("next.pdf");
    printer_.printLine("z");
    printer_.endDoc();
    EXPECT_EQ(platform_.requests.size(), 2u);
    // One page: the aborted pages do not carry into the next document.
    EXPECT_EQ(pdfPageCount(next), 1);
}

TEST_F(PrinterToPdf, EndDocWithNothingPrintedDoesNothing) {
    EXPECT_NO_THROW(printer_.endDoc());
    // No drawing means no document, so no dialog is shown.
    EXPECT_TRUE(platform_.requests.empty());
    EXPECT_EQ(printer_.page(), 0);
}

TEST(QtPrinter, UnfinishedDocumentLeavesNoFile) {
    QTemporaryDir temp;
    const std::string file = (fs::path(temp.path().toStdString()) / "left.pdf").string();
    PdfNamingPlatform platform;
    platform.answers.push_back(file);
    {
        // Destroyed with its document still open; no file may appear afterwards.
        QtPrinter printer(platform, false);
        printer.printLine("x");
    }
    EXPECT_FALSE(fs::exists(file));
}

}  // namespace
}  // namespace merivane
