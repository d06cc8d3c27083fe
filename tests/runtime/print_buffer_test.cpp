/*
 * Tests PrintBuffer, which turns print statements into lines of runs. A statement is a list of
 * items (texts, Number values, the Zone and Semicolon separators and Spc blanks) appended to the
 * current line, with the column counted in characters. A statement that ends without Zone or
 * Semicolon closes its line with CRLF; one that ends with either leaves the line open for the next
 * statement. Runs keep their start column and the foreground colour they were printed in, and
 * paragraph lines carry a mark and the spans of the names they keep whole. A statement that throws
 * leaves the buffer unchanged.
 */
#include "runtime/print_buffer.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expect_run_time_error.h"
#include "runtime/statement_guard.h"

namespace merivane {
namespace {

using namespace print;

// Builds the padding the expected texts need up to a zone column; n must not be negative.
std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// A Number item takes the PrintedNumber form, while a text goes in as it is with nothing added, so
// "x =" and " .5 " join into "x = .5 ".
TEST(PrintBuffer, NumberItemHasABlankBeforeWhenNotNegativeAndOneAfter) {
    PrintBuffer out;
    out.Print({Number(23.445)});
    out.Print({Number(-1)});
    out.Print({"x =", Number(0.5)});
    EXPECT_EQ(out.text(), " 23.445 \r\n-1 \r\nx = .5 \r\n");
}

TEST(PrintBuffer, DxfCodeAndTextLines) {
    PrintBuffer out;
    out.Print({Number(0)});
    out.Print({"SECTION"});
    out.Print({Number(999)});
    EXPECT_EQ(out.text(), " 0 \r\nSECTION\r\n 999 \r\n");
}

TEST(PrintBuffer, SemicolonJoinsDirectly) {
    PrintBuffer out;
    out.Print({"a", Semicolon, "b"});
    out.Print({Number(1), Semicolon, Number(-2)});
    EXPECT_EQ(out.text(), "ab\r\n 1 -2 \r\n");
}

struct ZoneCase {
    std::string first;   // text printed before the ","
    int expectedColumn;  // where the next item starts
};

class ZoneTest : public ::testing::TestWithParam<ZoneCase> {};

// The expected text pads from the byte length of first, which matches its column only because
// every case here is plain ASCII.
TEST_P(ZoneTest, CommaMovesToTheNextZoneStrictlyAfterTheColumn) {
    const ZoneCase& c = GetParam();
    PrintBuffer out;
    out.Print({c.first, Zone});
    EXPECT_EQ(out.column(), c.expectedColumn);
    out.Print({"x"});
    EXPECT_EQ(out.text(),
              c.first + Blanks(c.expectedColumn - static_cast<int>(c.first.size())) + "x\r\n");
}

// Zones are fourteen columns wide, and the next zone is the first multiple of 14 strictly greater
// than the column: thirty characters go on to 42.
INSTANTIATE_TEST_SUITE_P(
    Zones, ZoneTest,
    ::testing::Values(ZoneCase{"abc", 14}, ZoneCase{"1234567890123", 14},
                      // Ending exactly on a zone start still moves on to the next one.
                      ZoneCase{"12345678901234", 28},
                      // A text that passes a zone start goes on to the zone after it.
                      ZoneCase{"123456789012345", 28}, ZoneCase{std::string(30, '-'), 42},
                      // At column 0 a "," moves nothing.
                      ZoneCase{"", 0}));

// Trace: " 1 " ends at column 3 and Zone pads 11 blanks to 14. "-2.5 " then ends at 19, and Zone
// pads 9 blanks to 28.
TEST(PrintBuffer, SeveralZonesInOneStatement) {
    PrintBuffer out;
    out.Print({Number(1), Zone, Number(-2.5), Zone, Number(0.5)});
    EXPECT_EQ(out.text(), " 1 " + Blanks(11) + "-2.5 " + Blanks(9) + " .5 \r\n");
}

// The empty text leaves the column at 14, so the second Zone goes on to 28, giving 4 characters
// plus 24 blanks.
TEST(PrintBuffer, EmptyCellsKeepTheFollowingCellsInTheirZones) {
    PrintBuffer out;
    out.Print({"0.00", Zone, "", Zone, "1.0000"});
    EXPECT_EQ(out.text(), "0.00" + Blanks(24) + "1.0000\r\n");
}

// The first statement leaves the line open at column 14. "1.0000" continues there and ends at 20,
// so the next Zone adds 8 blanks to reach 28.
TEST(PrintBuffer, StatementEndingWithZoneOrSemicolonLeavesTheLineOpen) {
    PrintBuffer out;
    out.Print({"06.50", Zone});
    out.Print({"1.0000", Zone, "2.0000"});
    out.Print({"Latitudine ", Semicolon});
    out.Print({Number(45), Semicolon});
    out.Print({Number(-7.5)});
    EXPECT_EQ(out.text(), "06.50" + Blanks(9) + "1.0000" + Blanks(8) + "2.0000\r\n" +
                              "Latitudine  45 -7.5 \r\n");
    EXPECT_EQ(out.column(), 0);
}

// An empty statement on a fresh line writes a bare line end, and after an open line it only closes
// that line. A single empty text behaves like no items.
TEST(PrintBuffer, StatementWithoutItemsEndsTheLine) {
    PrintBuffer out;
    out.Print();
    out.Print({"a", Semicolon});
    out.Print();
    out.Print({""});
    EXPECT_EQ(out.text(), "\r\na\r\n\r\n");
}

// Spc adds exactly n blanks wherever the column stands, unlike Zone, and blanks at the end of a
// line are kept.
TEST(PrintBuffer, SpcWritesBlanks) {
    PrintBuffer out;
    out.Print({"a", Spc(3), "b", Spc(2)});
    EXPECT_EQ(out.text(), "a   b  \r\n");
}

// Only the characters after the last line break count, so the Zone from column 3 adds 11 blanks to
// reach 14.
TEST(PrintBuffer, LineBreakInsideATextResetsTheColumn) {
    PrintBuffer out;
    out.Print({"first line\r\ntwo", Semicolon});
    EXPECT_EQ(out.column(), 3);
    out.Print({Zone, "x"});
    EXPECT_EQ(out.text(), "first line\r\ntwo" + Blanks(11) + "x\r\n");
}

// The text is six characters but eight bytes in UTF-8, so padding to column 14 takes 8 blanks.
TEST(PrintBuffer, ColumnsCountCharactersNotBytes) {
    PrintBuffer out;
    out.Print({"Così è", Zone});
    EXPECT_EQ(out.column(), 14);
    out.Print({"x"});
    EXPECT_EQ(out.text(), "Così è" + Blanks(8) + "x\r\n");
}

// text() gives an open line without its CRLF, exactly as printed so far.
TEST(PrintBuffer, OpenLineHasNoLineEndYet) {
    PrintBuffer out;
    out.Print({"done"});
    out.Print({"open", Semicolon});
    EXPECT_EQ(out.text(), "done\r\nopen");
    EXPECT_EQ(out.column(), 4);
}

// The infinite Number throws in the middle of the statement, and Attempt returns false. Neither
// "label " before it nor the tail after it reaches the buffer, so the text and the column stay at
// the open "kept".
TEST(PrintBuffer, FailedStatementPrintsNothing) {
    PrintBuffer out;
    out.Print({"kept", Semicolon});
    const bool printed = Attempt([&] {
        out.Print({"label ", Number(std::numeric_limits<double>::infinity()), Zone, "tail"});
    });
    EXPECT_FALSE(printed);
    EXPECT_EQ(out.text(), "kept");
    EXPECT_EQ(out.column(), 4);
}

// A Semicolon joins items into one run, so "cd" and "e" form one run at column 14; a Zone starts a
// new run at the zone column.
TEST(PrintBuffer, LinesHoldRunsAtTheirZoneColumns) {
    PrintBuffer out;
    out.Print({"ab", Zone, "cd", Semicolon, "e"});
    out.Print({"open", Semicolon});
    ASSERT_EQ(out.lines().size(), 2u);
    const PrintBuffer::Line& first = out.lines()[0];
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].column, 0);
    EXPECT_EQ(first[0].text, "ab");
    EXPECT_EQ(first[1].column, 14);
    EXPECT_EQ(first[1].text, "cde");
    ASSERT_EQ(out.lines()[1].size(), 1u);
    EXPECT_EQ(out.lines()[1][0].text, "open");
}

// Print also takes a std::vector, for statements whose item count is known only at run time.
TEST(PrintBuffer, StatementBuiltAsAVector) {
    PrintBuffer out;
    std::vector<PrintItem> items;
    for (const double x : {1.0, 2.0}) {
        items.push_back(Number(x));
        items.push_back(Zone);
    }
    items.push_back("end");
    out.Print(items);
    EXPECT_EQ(out.text(), " 1 " + Blanks(11) + " 2 " + Blanks(11) + "end\r\n");
}

// Clear resets the foreground colour to 0 as well as the text and the column.
TEST(PrintBuffer, ClearEmptiesEverything) {
    PrintBuffer out;
    out.Print({"a", Zone});
    out.ForeColor(0x0000FF);
    out.Clear();
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(out.column(), 0);
    EXPECT_EQ(out.foreColor(), 0u);
    out.Print({"b"});
    EXPECT_EQ(out.text(), "b\r\n");
}

// A colour change starts a new run, even in the middle of a line; text of
// one colour that follows on stays one run.
TEST(PrintBuffer, EachRunKeepsTheColourItWasPrintedIn) {
    // ForeColor sets a state of the buffer that applies to later prints, so the red run starts at
    // column 5, where "black" ended.
    PrintBuffer out;
    out.Print({"black", Semicolon});
    out.ForeColor(0x0000FF);
    out.Print({"red", Semicolon, "still"});
    const PrintBuffer::Line& line = out.lines()[0];
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0].text, "black");
    EXPECT_EQ(line[0].colour, 0u);
    EXPECT_EQ(line[1].column, 5);
    EXPECT_EQ(line[1].text, "redstill");
    EXPECT_EQ(line[1].colour, 0x0000FFu);
    EXPECT_EQ(out.text(), "blackredstill\r\n");
}

// A paragraph stands on lines of its own, marked so that a view can break
// it; its text reads as printed, and the table's lines around it are not
// marked. Emptying the buffer forgets the marks.
TEST(PrintBuffer, AParagraphIsALineOfItsOwnMarkedAsSuch) {
    // PrintParagraph first closes the open line, then puts each of its own lines on a line apart.
    // The marks go by line index over the six lines here.
    PrintBuffer out;
    out.Print({"heading"});
    out.Print({"open", Semicolon});
    out.PrintParagraph("a notice\nin two lines");
    out.Print({"row", Zone, "1"});
    EXPECT_EQ(out.text(),
              "heading\r\nopen\r\na notice\r\nin two lines\r\nrow" + Blanks(11) + "1\r\n");
    std::vector<bool> marked;
    for (std::size_t line = 0; line < out.lines().size(); ++line) {
        marked.push_back(out.isParagraph(line));
    }
    EXPECT_EQ(marked, (std::vector<bool>{false, false, true, true, false, false}));

    // After Clear, the three new lines reuse indices 0 to 2, and index 2 was a marked paragraph
    // line before; it must not stay marked.
    out.Clear();
    out.Print({"x"});
    out.Print({"y"});
    out.Print({"z"});
    EXPECT_FALSE(out.isParagraph(2));
}

// The names a paragraph keeps whole are found wherever they stand in each of
// its lines, as bytes of the line's text; a table's line keeps none.
TEST(PrintBuffer, AParagraphKnowsWhereTheNamesItKeepsWholeStand) {
    // Spans are half-open byte ranges into the line's text. "après " is 7 bytes because è takes
    // two, so "Invert X" spans 7 to 15 and its second use, after ", ", spans 17 to 25. The empty
    // name yields no span.
    PrintBuffer out;
    out.Print({"row", Zone, "Invert X"});
    out.PrintParagraph("après Invert X, Invert X\nthen Invert X and Go", {"Invert X", "Go", ""});
    EXPECT_EQ(out.keptWhole(0), std::vector<LineSpan>{});
    EXPECT_EQ(out.keptWhole(1), (std::vector<LineSpan>{{7, 15}, {17, 25}}));
    EXPECT_EQ(out.keptWhole(2), (std::vector<LineSpan>{{5, 13}, {18, 20}}));
    EXPECT_EQ(PrintBuffer::lineText(out.lines()[2]), "then Invert X and Go");
}

}  // namespace
}  // namespace merivane
