// After "Trasforma" exact stays exact. The equivalent wall the
// transformation keeps is taken as the value it stands for (latitude 0,
// declination 90, 180, a whole degree) before any report or drawing reads
// it; what lies at infinity prints "inf", never the 1e9 to 1e10 that the
// rounded pi leaves there; and no printed cell carries a residue of it
// ("-.0001" for 0, "-1.0001" for -1, "1.99999" for 2, "-1E-05" for 0).
// Each table checks the plane of the case as the maker meets it and two or
// more of the same kind beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "hour_line_rows.h"
#include "report_physics.h"
#include "runtime/number_reader.h"
#include "transformed_dial_fixture.h"

namespace merivane::testing {
namespace {

using ExactAfterTransform = TransformedDialTest;

// A plane on the equator facing due east or west, inclined: its wall lies
// on the equator facing due east or west too, and holds the polar style.
// The report of the wall is the plane's: every row its sun's, the centre,
// the polar style and the distances from the centre at infinity, the wall
// on the input line as the value it stands for; and "Intercetti" gives the
// points where the plane's hour lines cut its day lines.
TEST_F(ExactAfterTransform, AnEquatorPlaneFacingEastOrWestKeepsItsWall) {
    struct Case {
        Typed plane;
        const char* hour;  // a row, and its ordinate where it meets x = 0.5
        const char* ordinate;
    };
    const Case cases[] = {
        {{"0", "90", "30"}, "15.00", "-0.268"},
        {{"0", "-90", "60"}, "09.00", "0.2679"},
        {{"0", "90", "150"}, "13.00", "3.732"},
        {{"0", "-90", "120"}, "10.00", "1.732"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.plane));
        transformed(c.plane);
        const std::vector<std::string> report = hourLineReport();
        ExpectRowsOfTheSky(PlaneOf(c.plane), report);
        const std::vector<std::string> row = Words(lineStarting(FirstTable(report).rows, c.hour));
        ASSERT_GE(row.size(), 5u);
        EXPECT_EQ(row[4], c.ordinate);
        EXPECT_EQ(LineWith(report, "CX ="), "CX = inf    CY = inf        Coordinate del centro");
        EXPECT_EQ(WordAfter(LineWith(report, "CM ="), "CM = "), "inf");
        const std::string summary = LineWith(report, "latitudine ");
        EXPECT_EQ(WordAfter(summary, "latitudine "), "0") << summary;
        EXPECT_EQ(WordAfter(summary, ", declinazione "), c.plane.declination) << summary;
        EXPECT_EQ(WordAfter(summary, ", assostilo "), "inf") << summary;

        // Each row's two pairs: the shadows of the suns of +delta and
        // -delta at the row's hour, to the printed digits (which pair comes
        // first on the equator is the table's root order, not a season).
        const DialPlane plane = PlaneOf(c.plane);
        int points = 0;
        for (const std::string& line : analyticTable()) {
            const std::vector<std::string> cells = Words(line);
            if (cells.size() != 9 || cells[6] != "delta") {
                continue;
            }
            const double t = (Val(cells[0]) - 12) * 15 * kDegree;
            const double delta = Val(cells[8]) * kDegree;
            if (cells[2] == "inf") {
                EXPECT_LT(std::fabs(ShadowOfSun(plane, delta, t).facing), 1e-9) << line;
                continue;
            }
            PlanePoint first = ShadowPoint(plane, delta, t), second = ShadowPoint(plane, -delta, t);
            if (Distance(first, {Val(cells[2]), Val(cells[3])}) >
                Distance(second, {Val(cells[2]), Val(cells[3])})) {
                std::swap(first, second);
            }
            ExpectPrinted(cells[2], first.X, 4, Printed::Cut, line);
            ExpectPrinted(cells[3], first.Y, 4, Printed::Cut, line);
            ExpectPrinted(cells[4], second.X, 4, Printed::Cut, line);
            ExpectPrinted(cells[5], second.Y, 4, Printed::Cut, line);
            ++points;
        }
        EXPECT_GT(points, 80);
    }
}

// A level plane near the equator: its wall faces north near the pole, and
// at six in the morning, as at six in the evening, the plane's hour line
// runs parallel to y = y0 and the equinox sun rises in its plane.
TEST_F(ExactAfterTransform, ALevelPlaneNearTheEquatorHasItsSixOClockAtInfinity) {
    for (const Typed& p : {Typed{"5", "0", "90"}, Typed{"10", "-120", "90"}, Typed{"15", "0", "90"},
                           Typed{"0", "0", "90"}}) {
        SCOPED_TRACE(Name(p));
        transformed(p);
        const std::vector<std::string> report = hourLineReport();
        // A level plane has no declination of its own.
        ExpectRowsOfTheSky(TypedPlane(Val(p.latitude), 0, 90), report);
        const HourTable table = FirstTable(report);
        for (const char* hour : {"06.00", "18.00"}) {
            const std::string row = lineStarting(table.rows, hour);
            ASSERT_NE(row, "");
            EXPECT_EQ(Words(row)[1], "inf") << row;
            for (const char* heading : {"ce", "se-ce", "si-ce"}) {
                EXPECT_EQ(ZoneCell(row, ZoneOfHeading(table.heading, heading)), "inf") << row;
            }
        }
        for (const std::string& row : table.rows) {
            for (const std::string& cell : Words(row)) {
                EXPECT_LT(std::fabs(Val(cell)), 1e6) << row;
            }
        }
    }
}

// The substyle of a level plane is its noon line: its true time is 12,
// whatever the latitude, on either side of the equator, and whatever
// declination was typed.
TEST_F(ExactAfterTransform, ALevelPlanesSubstyleIsAtNoon) {
    for (const Typed& p : {Typed{"45", "0", "90"}, Typed{"5", "0", "90"}, Typed{"-30", "0", "90"},
                           Typed{"60", "45", "90"}}) {
        SCOPED_TRACE(Name(p));
        transformed(p);
        const std::string line = LineWith(hourLineReport(), "ORA VERA SUSTILARE");
        EXPECT_EQ(line.substr(0, line.find("long")), "ORA VERA SUSTILARE  12  12  0  0  ");
    }
}

// The wall the transformation keeps is the value it stands for, in the
// hour-line report's input line and in the data blocks drawn after it; the
// data blocks of planes not transformed print their whole lengths whole and
// leave out the lengths that run to infinity.
TEST_F(ExactAfterTransform, TheKeptWallAndTheDataBlocksPrintWhatTheyStandFor) {
    struct Summary {
        Typed plane;
        const char *latitude, *declination;
    };
    for (const Summary& c :
         {Summary{{"0", "0", "120"}, "60", "180"}, Summary{{"0", "0", "150"}, "30", "180"},
          Summary{{"0", "180", "100"}, "-80", "180"}, Summary{{"0", "90", "30"}, "0", "90"}}) {
        SCOPED_TRACE(Name(c.plane));
        transformed(c.plane);
        const std::string summary = LineWith(hourLineReport(), "latitudine ");
        EXPECT_EQ(WordAfter(summary, "latitudine "), c.latitude) << summary;
        EXPECT_EQ(WordAfter(summary, ", declinazione "), c.declination) << summary;
    }

    struct Block {
        Typed plane;
        bool transform;
        bool universal;  // drawn by the universal vertical generator
        std::vector<std::string> rows;
        std::vector<std::string> absent;  // labels of rows at infinity
    };
    const Block blocks[] = {
        {{"0", "90", "30"}, true, false, {"declinazione  = 90 °", "latitudine  = 0 °"}, {}},
        {{"0", "-90", "60"}, true, false, {"declinazione  = -90 °"}, {}},
        {{"0", "0", "120"}, true, true, {"latitudine  = 60 °", "declinazione  = 180 °"}, {}},
        {{"60", "0", "0"}, false, false, {"assostilo = 2 m"}, {}},
        {{"45", "0", "15"}, false, false, {"assostilo = 2 m"}, {}},
        {{"60", "0", "0"}, false, true, {"assostilo = 2 m"}, {}},
        {{"0", "90", "30"},
         false,
         false,
         {"ordinata orizzonte = 0.57735 m"},
         {"assostilo", "ascissa centro", "ordinata centro"}},
        {{"30", "0", "60"}, false, false, {}, {"assostilo", "ascissa centro", "ordinata centro"}},
        {{"45", "0", "90"}, false, false, {"assostilo = 1.41421 m"}, {"ordinata orizzonte"}},
        {{"0", "90", "0"},
         false,
         true,
         {"ordinata orizzonte = 0 m"},
         {"assostilo", "sottostilo", "ascissa centro", "ordinata centro"}},
    };
    for (const Block& b : blocks) {
        SCOPED_TRACE(Name(b.plane) + (b.transform ? " transformed" : "") +
                     (b.universal ? " universal" : ""));
        plot.Clear();
        // The box sets the inclination to 0, ticked or not: before the plane.
        tick(f.CkUNI, b.universal);
        if (b.transform) {
            transformed(b.plane);
        } else {
            dial(b.plane.latitude, b.plane.declination, b.plane.inclination);
        }
        esegui();
        const std::vector<std::string> drawn = texts();
        for (const std::string& row : b.rows) {
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), row), drawn.end()) << row;
        }
        for (const std::string& text : drawn) {
            for (const std::string& label : b.absent) {
                EXPECT_FALSE(text.starts_with(label)) << text;
            }
        }
        ASSERT_NE(std::find(drawn.begin(), drawn.end(), "DATI QUADRANTE"), drawn.end());
    }
}

// Values that are exact print as themselves, not as the residue cut below
// them: the level plane on the equator, whose wall stands at the pole, its
// hour lines a whole orthostyle apart at three hours from noon; and the
// noon line of the equivalent dial of planes facing due north.
TEST_F(ExactAfterTransform, ExactValuesPrintAsThemselves) {
    struct Abscissa {
        Typed plane;
        const char* hour;
        const char *x, *analyticX;  // in the hour-line report, in "Intercetti"
    };
    for (const Abscissa& c : {Abscissa{{"0", "-180", "90"}, "21.00", "-1.0000", "-1"},
                              Abscissa{{"0", "-180", "90"}, "00.00", ".0000", "0"},
                              Abscissa{{"0", "90", "90"}, "09.00", "-1.0000", "-1"},
                              Abscissa{{"0", "0", "90"}, "15.00", "1.0000", "1"}}) {
        SCOPED_TRACE(Name(c.plane) + " " + c.hour);
        transformed(c.plane);
        const std::vector<std::string> row =
            Words(lineStarting(FirstTable(hourLineReport()).rows, c.hour));
        ASSERT_GE(row.size(), 2u);
        EXPECT_EQ(row[1], c.x);
        // The hour line meets the day line of every block at that abscissa.
        int blocks = 0;
        for (const std::string& line : analyticTable()) {
            if (line.starts_with(c.hour)) {
                const std::vector<std::string> cells = Words(line);
                ASSERT_EQ(cells.size(), 9u) << line;
                EXPECT_EQ(cells[2], c.analyticX) << line;
                EXPECT_EQ(cells[4], c.analyticX) << line;
                ++blocks;
            }
        }
        EXPECT_EQ(blocks, 4);
    }

    for (const Typed& p : {Typed{"45", "-180", "30"}, Typed{"30", "-180", "60"},
                           Typed{"60", "180", "-30"}, Typed{"0", "180", "-30"}}) {
        SCOPED_TRACE(Name(p));
        transformed(p);
        const std::string line = LineWith(equivalentDial(), "linea meridiana:");
        EXPECT_EQ(WordAfter(line, "linea meridiana:"), "0°") << line;
    }
}

// Planes whose every wall value is exact (0, 90, 180 or whole) on a small
// grid, transformed: no cell of any report carries a residue of the
// rounded pi. A residue is a value cut a unit below a whole number
// ("-.0001", "-1.0001", "-.00001", "1.99999"), an exponent where no tiny
// value is printed, or a finite number of a million or more, which is the
// rounded pi's stand-in for infinity.
TEST_F(ExactAfterTransform, NoReportCellCarriesAResidue) {
    static const std::regex residue(
        R"((^|[^0-9.])(-[0-9]*\.000?1|[0-9]*\.9999+)(?![0-9])|[0-9]E[-+][0-9]|(^|[^0-9.])-?[0-9]{7,})");
    for (const char* latitude : {"0", "30", "60"}) {
        for (const char* declination : {"0", "90", "-90", "180"}) {
            for (const char* inclination : {"30", "90", "120", "-30"}) {
                const Typed p{latitude, declination, inclination};
                SCOPED_TRACE(Name(p));
                transformed(p);
                std::vector<std::string> all = hourLineReport();
                f.OptTEMP.setValue(true);
                f.OptBab.setValue(true);
                f.OptIta.setValue(true);
                for (const ReportWindow* window : std::initializer_list<const ReportWindow*>{
                         &app.form3, &app.form4, &app.form9}) {
                    const std::vector<std::string> table = lines(*window);
                    all.insert(all.end(), table.begin(), table.end());
                }
                for (const std::vector<std::string>& table : {analyticTable(), equivalentDial()}) {
                    all.insert(all.end(), table.begin(), table.end());
                }
                ASSERT_GT(all.size(), 100u);
                for (const std::string& line : all) {
                    EXPECT_FALSE(std::regex_search(line, residue)) << line;
                }
            }
        }
    }
}

}  // namespace
}  // namespace merivane::testing
