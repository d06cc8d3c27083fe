// The tables of a southern dial. "Esegui" draws a southern dial as its
// northern twin, at |latitude| with the typed declination and inclination,
// for the user to mirror with "Invert X"; each of the five tables the input
// list offers ("Ore", "Temporanee", "Babilonesi", "Italiche", "Intercetti")
// describes that same dial, before and after "Esegui", and prints the
// latitude with the sign it was typed with wherever it prints one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hour_line_fixture.h"
#include "report_physics.h"

namespace merivane::testing {
namespace {

enum class Table { HourLines, Temporary, Babylonian, Italic, Intercepts };

struct TableName {
    Table table;
    const char* name;
};
constexpr TableName kTables[] = {{Table::HourLines, "Ore"},
                                 {Table::Temporary, "Temporanee"},
                                 {Table::Babylonian, "Babilonesi"},
                                 {Table::Italic, "Italiche"},
                                 {Table::Intercepts, "Intercetti"}};

// The labels a table prints the latitude after, each followed by the
// latitude as a printed number (a blank, or "-", before it).
constexpr const char* kLatitudeLabels[] = {"latitudine ", "lat  ", "lat_o  "};

class SouthernReports : public HourLineTest {
protected:
    // The table's window after choosing it for the plane at `latitude`.
    std::vector<std::string> table(Table which, const Typed& p, const std::string& latitude) {
        dial(latitude, p.declination, p.inclination);
        chosenLines("0.5", "-0.7", "0.6", "-0.8");
        crossings("0.6", "-0.3", "-0.5", "-0.8");
        hours("6", "18");
        dayLine("23.445");
        switch (which) {
            case Table::HourLines:
                app.form2.unload();
                chooseHourLines();
                return lines(app.form2);
            case Table::Temporary:
                f.OptTEMP.setValue(true);
                return lines(app.form3);
            case Table::Babylonian:
                f.OptBab.setValue(true);
                return lines(app.form4);
            case Table::Italic:
                f.OptIta.setValue(true);
                return lines(app.form9);
            case Table::Intercepts:
                break;
        }
        // The analytic-geometry table of a wall, the spherical-trigonometry
        // table of an inclined plane.
        app.form6.unload();
        app.form7.unload();
        f.OptInter.setValue(true);
        if (p.inclination == std::string("0")) {
            return lines(app.form7);
        }
        return lines(app.form6);
    }
};

// The northern table's line with its latitude signed: the printed number
// after a latitude label takes "-" in place of its blank.
std::string WithSouthernLatitude(std::string line) {
    for (const char* label : kLatitudeLabels) {
        if (line.starts_with(label) && line[std::string(label).size()] == ' ') {
            line[std::string(label).size()] = '-';
        }
    }
    return line;
}

// Walls and inclined planes south of the equator, each declining its own
// way: every table prints, line for line, what it prints for the plane at
// |latitude|, the latitude signed, and one line more, which says that it is
// the twin's (where it stands: mirror_notice_test.cpp).
TEST_F(SouthernReports, EachTableIsTheTwinsWithTheLatitudeSigned) {
    const Typed planes[] = {{"-45", "30", "0"}, {"-33.5", "-20", "0"}, {"-60", "120", "0"},
                            {"-45", "0", "30"}, {"-30", "-40", "60"},  {"-20", "150", "20"}};
    for (const Typed& p : planes) {
        const std::string north = std::string(p.latitude).substr(1);
        for (const TableName& t : kTables) {
            SCOPED_TRACE(Name(p) + " " + t.name);
            const std::vector<std::string> twin = table(t.table, p, north);
            std::vector<std::string> south = table(t.table, p, p.latitude);
            const auto notice = std::find(south.begin(), south.end(), kItalianTwinNotice);
            ASSERT_NE(notice, south.end());
            south.erase(notice);
            ASSERT_GT(twin.size(), 4u);
            ASSERT_EQ(south.size(), twin.size());
            int headings = 0;
            for (std::size_t k = 0; k < twin.size(); ++k) {
                EXPECT_EQ(south[k], WithSouthernLatitude(twin[k]));
                for (const char* label : kLatitudeLabels) {
                    if (south[k].starts_with(label)) {
                        EXPECT_EQ(WordAfter(south[k], label), p.latitude) << south[k];
                        ++headings;
                    }
                }
            }
            // The hour-line report names the latitude in its summary, the
            // hour-system tables in their two closing lines; the intercept
            // tables name none.
            const int expected = t.table == Table::HourLines    ? 1
                                 : t.table == Table::Intercepts ? 0
                                                                : 2;
            EXPECT_EQ(headings, expected);
        }
    }
}

// "Esegui" on a southern dial keeps the latitude box as typed; the tables
// chosen after it are those chosen before it.
TEST_F(SouthernReports, EseguiLeavesTheTablesAsTheyWere) {
    for (const Typed& p : {Typed{"-45", "30", "0"}, Typed{"-40", "-15", "35"}}) {
        SCOPED_TRACE(Name(p));
        std::vector<std::vector<std::string>> before;
        for (const TableName& t : kTables) {
            before.push_back(table(t.table, p, p.latitude));
            ASSERT_GT(before.back().size(), 4u) << t.name;
        }
        esegui();
        ASSERT_EQ(f.txtLAT.text(), p.latitude);
        for (std::size_t k = 0; k < std::size(kTables); ++k) {
            SCOPED_TRACE(kTables[k].name);
            EXPECT_EQ(table(kTables[k].table, p, p.latitude), before[k]);
        }
    }
}

}  // namespace
}  // namespace merivane::testing
