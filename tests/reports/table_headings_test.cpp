// Every heading of a report table begins in the print zone (14 columns of
// the fixed-pitch font) of the column it names, over the numbers of the
// table's first row, in the window and on paper.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "app/run_context.h"
#include "intercept_tables_fixture.h"
#include "reports/table_heading.h"
#include "runtime/utf8.h"

namespace merivane::testing {
namespace {

struct Heading {
    std::string label;
    int zone;
};

// Whether the row has a cell (a character after a blank, or at the zone's
// start) beginning in the zone.
bool CellBeginsIn(const std::string& row, int zone) {
    for (std::size_t i = static_cast<std::size_t>(zone) * 14;
         i < static_cast<std::size_t>(zone + 1) * 14 && i < row.size(); ++i) {
        if (row[i] != ' ' && (i == static_cast<std::size_t>(zone) * 14 || row[i - 1] == ' ')) {
            return true;
        }
    }
    return false;
}

// Finds the heading line that starts with `start`, then each label in turn
// along it: it begins in its zone, and so does a cell of the first row
// below.
void ExpectOverTheirColumns(const std::vector<std::string>& all, const std::string& start,
                            const std::vector<Heading>& labels) {
    SCOPED_TRACE("heading \"" + start + "\"");
    auto line = all.begin();
    while (line != all.end() && !line->starts_with(start)) {
        ++line;
    }
    ASSERT_NE(line, all.end());
    auto row = line;
    // A row starts with a number: an hour "hh.hh", an hour angle, an abscissa.
    auto isRow = [](const std::string& text) {
        const std::size_t digit = text.starts_with("-") ? 1 : 0;
        return text.size() > digit && std::isdigit(static_cast<unsigned char>(text[digit]));
    };
    while (row != all.end() && !isRow(*row)) {
        ++row;
    }
    ASSERT_NE(row, all.end());
    std::size_t from = 0;
    for (const Heading& heading : labels) {
        SCOPED_TRACE(heading.label);
        const std::size_t at = line->find(heading.label, from);
        ASSERT_NE(at, std::string::npos);
        const int column = static_cast<int>(utf8Length(line->substr(0, at)));
        EXPECT_EQ(column / 14, heading.zone);
        EXPECT_TRUE(CellBeginsIn(*row, heading.zone)) << *row;
        from = at + heading.label.size();
    }
}

const std::vector<Heading> kHourAndPairs = {{"ora", 0},      {"A.0.", 1},    {"ascissa", 2},
                                            {"ordinata", 3}, {"ascissa", 4}, {"ordinata", 5}};

// The Italian line of the hour-line tables: the hour and the abscissa share
// zone 0.
const std::vector<Heading> kHourLineColumns = {{"ora", 0},     {"ascissa", 0},  {"ordinata", 1},
                                               {"ascissa", 2}, {"ordinata", 3}, {"se-si", 6},
                                               {"ce", 7},      {"delta", 10}};

class TableHeadingsTest : public InterceptTablesTest {
protected:
    void SetUp() override {
        InterceptTablesTest::SetUp();
        fixtureWall();
        hours("9", "15", "1");
    }
};

TEST_F(TableHeadingsTest, EveryHeadingStandsOverItsColumnInTheWindow) {
    struct Case {
        const char* report;
        Services::RunRoutine Services::*writer;
        const ReportWindow* window;
        std::string start;
        std::vector<Heading> labels;
    };
    const Case cases[] = {
        {"fundamental data",
         &Services::DatiFondamentali,
         &app.form1,
         "AO",
         {{"AO", 0}, {"ora", 1}, {"Ascissa eq", 2}}},
        {"hour lines of a wall", &Services::TabellaOrarieVerticale, &app.form2, "T ora",
         kHourLineColumns},
        {"hour lines of a wall, French",
         &Services::TabellaOrarieVerticale,
         &app.form2,
         "  heure",
         {{"heure", 0}, {"x", 0}, {"y0", 1}, {"x0", 2}, {"y", 3}, {"se-si", 6}}},
        {"temporary hours",
         &Services::CoordinateTemporarie,
         &app.form3,
         "ora temp",
         {{"ora temp", 0}, {"ascissa", 1}, {"ordinata", 2}, {"ordinata", 3}, {"ascissa", 4}}},
        {"Babylonian hours, French",
         &Services::CoordinateBabiloniche,
         &app.form4,
         "heure babylonique",
         {{"heure babylonique", 0},
          {"abscisse h", 1},
          {"ordonnée h", 2},
          {"abscisse é", 3},
          {"ordonnée e", 4}}},
        {"spherical trigonometry", &Services::TabellaTrigonometriaSferica, &app.form6, "ora",
         kHourAndPairs},
        {"spherical trigonometry, day lines",
         &Services::TabellaTrigonometriaSferica,
         &app.form6,
         "  ",
         {{"linea diurna invernale", 2}, {"linea diurna estiva", 4}}},
        {"analytic geometry", &Services::TabellaGeometriaAnalitica, &app.form7, "ora",
         kHourAndPairs},
        {"day lines",
         &Services::CoordinateLineeDiurne,
         &app.form8,
         "ascissa",
         {{"ascissa", 0},
          {"ordinata e", 1},
          {"ordinata i", 2},
          {"ordinata e", 3},
          {"ordinata i", 4},
          {"ordinata e", 5},
          {"ordinata i", 6},
          {"ordinata e", 7},
          {"ordinata i", 8}}},
        {"day lines' declinations",
         &Services::CoordinateLineeDiurne,
         &app.form8,
         "  ",
         {{"delta", 1}, {"+/- 20°", 3}, {"+/- 11.5°", 5}, {"+/-", 7}}},
        {"Italic hours",
         &Services::CoordinateItaliche,
         &app.form9,
         "Italic hour",
         {{"Italic hour", 0},
          {"abscissa w", 1},
          {"ordinate w", 2},
          {"abscissa s", 3},
          {"ordinate s", 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        merivane::Run(RunContext(app), app.services.*c.writer);
        ExpectOverTheirColumns(lines(*c.window), c.start, c.labels);
    }
}

// On paper the headings stand over the same columns: the day-line table and
// the hour lines, whose printouts used narrower headings than the window.
TEST_F(TableHeadingsTest, EveryHeadingStandsOverItsColumnOnPaper) {
    app.form8.menuprinta.click();
    ExpectOverTheirColumns(printedLines(documentsEnded() - 1), "abscisse",
                           {{"abscisse", 0},
                            {"ordonnée é", 1},
                            {"ordonnée h", 2},
                            {"ordonnée é", 3},
                            {"ordonnée h", 4},
                            {"ordonnée é", 5}});
    app.form2.mnuPrinta.click();
    ExpectOverTheirColumns(printedLines(documentsEnded() - 1), "  ora", kHourLineColumns);
}

// A label that cannot begin in its zone (the label before it runs past the
// zone) is refused rather than written over the wrong column.
TEST(ZoneHeading, PlacesEachLabelInItsZoneOrRefuses) {
    EXPECT_EQ(ZoneHeading({{0, "ora"}, {1, "x"}, {3, "é"}}),
              "ora" + std::string(11, ' ') + "x" + std::string(27, ' ') + "é");
    EXPECT_EQ(ZoneHeading({{0, "ora babilonica"}, {1, "ascissa"}}), "ora babilonica ascissa");
    EXPECT_EQ(ZoneHeading({{0, "  ora"}, {0, "x", 7}, {1, "y0"}}), "  ora  x      y0");
    EXPECT_THROW(ZoneHeading({{0, "a label longer than its zone"}, {1, "x"}}), std::logic_error);
}

}  // namespace
}  // namespace merivane::testing
