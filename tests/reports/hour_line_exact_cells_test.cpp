// The hour-line tables where the sky makes a cell exact or infinite, read
// back as printed against the tip's shadow of the suns of each row.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "hour_line_rows.h"
#include "report_physics.h"
#include "runtime/number_reader.h"
#include "transformed_dial_fixture.h"

namespace merivane::testing {
namespace {

// The tables of an hour-line report: each heading with the rows under it.
std::vector<HourTable> TablesOf(const std::vector<std::string>& report) {
    std::vector<HourTable> tables;
    for (const std::string& line : report) {
        if (line.find("ascissa") != std::string::npos && line.find("ora") != std::string::npos) {
            tables.push_back({line, {}});
        } else if (!tables.empty() && line.size() > 7 &&
                   std::isdigit(static_cast<unsigned char>(line[0])) != 0 && line[2] == '.' &&
                   line.substr(5, 2) == "  ") {
            tables.back().rows.push_back(line);
        }
    }
    return tables;
}

// A cut cell against its physical value: the value itself where it stands
// at the printed digits (a whole number of ten-thousandths), else cut to
// them.
void ExpectCutCell(const std::string& text, double physical, const std::string& where) {
    const double tenThousandths = physical * 1e4;
    if (std::fabs(tenThousandths - std::round(tenThousandths)) < 1e-6) {
        ExpectPrintedExactly(text, physical, where);
        EXPECT_NE(text, "inf") << where;
    } else {
        ExpectPrinted(text, physical, 4, Printed::Cut, where);
    }
}

// The chosen lines of the two tables: x0 0.5, y0 -0.7; x1 0.6, y1 -0.8.
struct ChosenLines {
    double x, y;
};
using TableLines = std::array<ChosenLines, 2>;
constexpr TableLines kTableLines = {{{kX0, kY0}, {0.6, -0.8}}};

// Every row of both tables against the plane's suns at the row's hour: where
// the hour line (through the shadows of two suns) crosses the table's
// chosen lines (`lines`, the fixture's unless given), "inf" where it runs
// parallel to one; and, unless `mirrored`,
// the distance under "se", "si" and "ce" of each sun that lights the plane.
// A table `mirrored` is the plane's dial turned over about its y axis (the
// northern twin of a southern wall): its x is the plane's -x. Values within
// 100 orthostyles are checked; beyond, a grazing ray leaves them
// ill-conditioned. No cell is a finite number of a million or more, the
// stand-in the rounded pi leaves for infinity.
void ExpectTablesOfTheSky(const DialPlane& plane, const std::vector<std::string>& report,
                          bool mirrored = false, const TableLines& lines = kTableLines) {
    const std::vector<HourTable> tables = TablesOf(report);
    ASSERT_EQ(tables.size(), 2u);
    const double m = mirrored ? -1 : 1;
    for (std::size_t k = 0; k < 2; ++k) {
        const HourTable& table = tables[k];
        const ChosenLines chosen = lines[k];
        ASSERT_FALSE(table.rows.empty());
        for (const std::string& row : table.rows) {
            const std::vector<std::string> words = Words(row);
            ASSERT_GE(words.size(), 5u) << row;
            for (const std::string& word : words) {
                EXPECT_LT(std::fabs(Val(word)), 1e6) << row;
            }
            const RowHourLine line = RowHourLineOf(plane, words[0], m * chosen.x, chosen.y);
            if (!line.atY) {
                EXPECT_EQ(words[1], "inf") << row;
            } else if (std::fabs(line.atY->X) < 100) {
                ExpectCutCell(words[1], m * line.atY->X, row);
            }
            if (!line.atX) {
                EXPECT_EQ(words[4], "inf") << row;
            } else if (std::fabs(line.atX->Y) < 100) {
                ExpectCutCell(words[4], line.atX->Y, row);
            }
            if (SunAlongPlane(plane, 0, line.t)) {
                EXPECT_EQ(ZoneCell(row, ZoneOfHeading(table.heading, "ce")), "inf") << row;
            }
            if (!mirrored) {
                ExpectDistancesOfTheSky(plane, table, row, line.t, 100);
            }
        }
    }
}

class HourLineExactCells : public TransformedDialTest {
protected:
    // The hour-line report of a plane as typed, not transformed.
    std::vector<std::string> typedReport(const Typed& p) {
        typed(p);
        return hourLineReport();
    }
    std::vector<std::string> transformedReport(const Typed& p) {
        transformed(p);
        return hourLineReport();
    }
};

// After "Trasforma" the rows of a wall turned half a turn in longitude run
// past three quarters of a turn, where the rounded pi leaves three times the
// residue: the hour line of 18.00 on a wall facing due north runs level and
// the equinox sun of that hour in the plane, as at 06.00; at 24.00 on a
// wall facing due east near the pole the hour line runs level. Each such
// cell prints "inf", never the 7.8e8 or 9.8e8 the residue leaves. The walls
// lie south of the equator: their tables are the northern twin's.
TEST_F(HourLineExactCells, CrossingsAtInfinityAfterTrasformaPrintInf) {
    struct Case {
        Typed plane;
        const char* hour;  // a row whose x at y0 and distance to the equinox lie at infinity
    };
    const Case cases[] = {
        {{"45", "-180", "150"}, "18.00"},   {{"60", "-180", "150"}, "18.00"},
        {{"20", "-180", "130"}, "18.00"},   {{"89.999", "-90", "180"}, "24.00"},
        {{"89.99", "-90", "180"}, "24.00"}, {{"80", "-90", "180"}, "24.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.plane));
        const std::vector<std::string> report = transformedReport(c.plane);
        ExpectTablesOfTheSky(PlaneOf(c.plane), report, true);
        for (const HourTable& table : TablesOf(report)) {
            const std::string row = lineStarting(table.rows, c.hour);
            ASSERT_NE(row, "");
            EXPECT_EQ(Words(row)[1], "inf") << row;
            EXPECT_EQ(ZoneCell(row, ZoneOfHeading(table.heading, "ce")), "inf") << row;
        }
    }
}

// On a wall on the equator facing due south or north (the equator's plane)
// the hour lines run through the foot, and at three hours from noon or
// midnight they cross y = -.7 at x = -+.7 and x = .5 at y = -+.5 exactly,
// as at x = -+.8 and y = -+.6 on the second table's lines: the walls typed,
// and the wall "Trasforma" makes of a level plane at the pole, whatever
// declination is typed.
TEST_F(HourLineExactCells, CrossingsAtAChosenLinesCoordinatePrintIt) {
    struct Case {
        Typed plane;
        bool transform;
        DialPlane sky;  // the plane whose suns the rows are
    };
    const Case cases[] = {
        {{"0", "180", "0"}, false, TypedPlane(0, 180, 0)},
        {{"0", "-180", "0"}, false, TypedPlane(0, -180, 0)},
        {{"0", "0", "0"}, false, TypedPlane(0, 0, 0)},
        // A level plane has no declination of its own.
        {{"90", "90", "90"}, true, TypedPlane(90, 0, 90)},
        {{"90", "-90", "90"}, true, TypedPlane(90, 0, 90)},
        {{"90", "0", "90"}, true, TypedPlane(90, 0, 90)},
        {{"90", "180", "90"}, true, TypedPlane(90, 0, 90)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.plane) + (c.transform ? " Trasforma" : ""));
        const std::vector<std::string> report =
            c.transform ? transformedReport(c.plane) : typedReport(c.plane);
        ExpectTablesOfTheSky(c.sky, report);
        const std::vector<HourTable> tables = TablesOf(report);
        ASSERT_EQ(tables.size(), 2u);
        for (const char* hour : {"03.00", "09.00", "15.00", "21.00"}) {
            for (std::size_t k = 0; k < 2; ++k) {
                const std::vector<std::string> row = Words(lineStarting(tables[k].rows, hour));
                ASSERT_GE(row.size(), 5u) << hour;
                EXPECT_DOUBLE_EQ(std::fabs(Val(row[1])), -kTableLines[k].y) << hour;
                EXPECT_DOUBLE_EQ(std::fabs(Val(row[4])), kTableLines[k].x) << hour;
            }
        }
    }
}

// A crossing exact in the sky prints as it, whatever residue the rounded pi
// leaves in the terms it is formed from. The hour lines of 05.00 and 17.00
// on 0/120/30 meet y = .4 at x = .7, 1.4e-8 of it short, the value formed
// from a centre at x = 2; the noon line of a plane facing the ground beside
// the pole meets it at 0, 2.4e-8 short, the centre 57 orthostyles up (115
// at the pole), beside which that is a residue. The program's own chosen
// lines; every cell of both tables is judged against the sky, a southern
// latitude's tables as its northern twin's.
TEST_F(HourLineExactCells, CrossingsOfAFarCentrePrintTheirExactValue) {
    constexpr TableLines kProgramLines = {{{-0.5, 0.4}, {0.6, -0.8}}};
    struct Case {
        Typed plane;
        std::size_t table;  // 0 the first, 1 the second
        std::vector<const char*> hours;
        const char* abscissa;  // where each hour's line crosses the table's y
    };
    const Case cases[] = {
        {{"0", "120", "30"}, 0, {"05.00", "17.00"}, ".7000"},
        {{"-30", "90", "120"}, 0, {"11.00", "23.00"}, ".7000"},
        {{"0", "30", "150"}, 1, {"05.00", "17.00"}, "-.1000"},
        {{"-60", "90", "60"}, 1, {"11.00", "23.00"}, "-.1000"},
        {{"89.5", "0", "179.5"}, 0, {"00.00", "12.00", "24.00"}, ".0000"},
        {{"90", "180", "179.5"}, 1, {"00.00", "12.00", "24.00"}, ".0000"},
        {{"-89.5", "0", "179.5"}, 1, {"00.00", "12.00", "24.00"}, ".0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.plane));
        typed(c.plane);
        chosenLines("-0.5", "0.4", "0.6", "-0.8");
        const std::vector<std::string> report = hourLineReport();
        ExpectTablesOfTheSky(PlaneOf(c.plane), report, false, kProgramLines);
        const std::vector<HourTable> tables = TablesOf(report);
        ASSERT_EQ(tables.size(), 2u);
        for (const char* hour : c.hours) {
            const std::vector<std::string> row = Words(lineStarting(tables[c.table].rows, hour));
            ASSERT_GE(row.size(), 2u) << hour;
            EXPECT_EQ(row[1], c.abscissa) << hour;
        }
    }
}

// An hour line that meets a chosen line at a grazing angle carries the
// residue by which the rounded pi turns it far along that line: at 01.00 on
// 30/-150/30 the line through the centre at (-.48, -.06) runs within a
// degree of the vertical x = -.5 and meets it at y = -2, 3.8e-8 short, 200
// times the residue of its angle. Each such crossing exact in the sky prints
// as it: planes typed and after "Trasforma", north and south of the equator,
// facing the ground, both sets of chosen lines; every cell of both tables is
// judged against the sky.
TEST_F(HourLineExactCells, CrossingsAtAGrazingAnglePrintTheirExactValue) {
    constexpr TableLines kProgramLines = {{{-0.5, 0.4}, {0.6, -0.8}}};
    struct Case {
        Typed plane;
        bool transform;
        bool programLines;  // x0 -.5, y0 .4; else the fixture's .5, -.7
        const char* hour;
        const char* ordinate;  // where the hour's line crosses the first table's x0
    };
    const Case cases[] = {
        {{"30", "-150", "30"}, false, true, "01.00", "-2"},
        {{"-30", "-150", "30"}, false, true, "01.00", "-2"},
        {{"30", "150", "30"}, false, false, "23.00", "-2"},
        {{"-30", "150", "30"}, false, false, "23.00", "-2"},
        {{"30", "-150", "30"}, true, true, "01.00", "-2"},
        {{"-30", "-150", "30"}, true, true, "01.00", "-2"},
        {{"30", "150", "30"}, true, false, "23.00", "-2"},
        {{"-30", "150", "30"}, true, false, "23.00", "-2"},
        {{"30", "-30", "150"}, true, false, "11.00", "2"},
        {{"-30", "-30", "150"}, true, false, "11.00", "2"},
        {{"30", "30", "150"}, true, true, "13.00", "2"},
        {{"-30", "30", "150"}, true, true, "13.00", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.plane) + (c.transform ? " Trasforma" : ""));
        typed(c.plane);
        if (c.programLines) {
            chosenLines("-0.5", "0.4", "0.6", "-0.8");
        }
        if (c.transform) {
            trasforma();
        }
        // A wall "Trasforma" puts across the equator from the typed place
        // draws the plane turned over about its y axis.
        const bool mirrored = (Val(f.txtLAT.text()) < 0) != (Val(c.plane.latitude) < 0);
        const std::vector<std::string> report = hourLineReport();
        ExpectTablesOfTheSky(PlaneOf(c.plane), report, mirrored,
                             c.programLines ? kProgramLines : kTableLines);
        const std::vector<std::string> row = Words(lineStarting(FirstTable(report).rows, c.hour));
        ASSERT_GE(row.size(), 5u) << c.hour;
        EXPECT_EQ(row[4], c.ordinate) << c.hour;
    }
}

// A plane whose polar style stands square to it (a level plane at the pole,
// whatever declination is typed; the equator's plane turned upside down or
// facing down to the south; one facing the north pole) is a dial of hour
// lines through the foot and day lines circled about it: every row holds
// its crossings and its distances, the centre is the foot and P, on the
// equinoctial line, lies at infinity.
TEST_F(HourLineExactCells, PlanesSquareToTheStyleFillEveryRow) {
    struct Case {
        Typed plane;
        DialPlane sky;
    };
    const Case cases[] = {
        {{"90", "0", "90"}, TypedPlane(90, 0, 90)},
        {{"90", "90", "90"}, TypedPlane(90, 0, 90)},
        {{"90", "-90", "90"}, TypedPlane(90, 0, 90)},
        {{"90", "180", "90"}, TypedPlane(90, 0, 90)},
        {{"0", "180", "180"}, TypedPlane(0, 180, 180)},
        {{"0", "0", "-180"}, TypedPlane(0, 0, -180)},
        {{"45", "0", "-45"}, TypedPlane(45, 0, -45)},
        {{"30", "180", "30"}, TypedPlane(30, 180, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.plane));
        const std::vector<std::string> report = typedReport(c.plane);
        ExpectTablesOfTheSky(c.sky, report);
        for (const HourTable& table : TablesOf(report)) {
            for (const std::string& row : table.rows) {
                EXPECT_GE(Words(row).size(), 11u) << row;
            }
        }
        const std::string centre = LineWith(report, "CG = ");
        EXPECT_EQ(WordAfter(centre, "CG = "), "0") << centre;
        EXPECT_EQ(WordAfter(centre, "CP = "), "inf") << centre;
    }
    // The level plane at the pole an hour before midnight: its hour line
    // runs 15 degrees from the meridian through the foot, to .7 tan 15 at
    // y = -.7 and -.5 / tan 15 at x = .5; the June sun, 23.445 degrees high
    // all day, casts its shadow 1 / tan 23.445 = 2.30587 from the foot.
    const std::vector<std::string> row =
        Words(lineStarting(FirstTable(typedReport({"90", "0", "90"})).rows, "23.00"));
    ASSERT_GE(row.size(), 6u);
    EXPECT_EQ(row[1], ".1875");
    EXPECT_EQ(row[4], "-1.8661");
    EXPECT_EQ(row[5], "2.3058");
}

// The substyle's true time of a plane on the equator facing due east or
// west, after "Trasforma": the hour at which the sun stands in the plane
// of the polar style and the plane's normal, at the plane's own place, as
// the plane's own report and "Dati" give it; not the hour of the equivalent
// wall's place, the longitude difference away.
TEST_F(HourLineExactCells, SubstyleTimeOfATransformedEquatorPlane) {
    for (const Typed& p :
         {Typed{"0", "90", "30"}, Typed{"0", "-90", "30"}, Typed{"0", "-90", "150"},
          Typed{"0", "90", "150"}, Typed{"0", "90", "60"}, Typed{"0", "-90", "120"}}) {
        SCOPED_TRACE(Name(p));
        const DialPlane plane = PlaneOf(p);
        const double hours = 12 + HourAngleOf(plane, AxesOf(plane).normal) / kDegree / 15;
        const std::string line = LineWith(transformedReport(p), "ORA VERA SUSTILARE");
        std::istringstream words(line.substr(line.find("SUSTILARE") + 9));
        std::string printed, whole, minutes, seconds;
        words >> printed >> whole >> minutes >> seconds;
        ExpectPrintedExactly(printed, hours, line);
        EXPECT_EQ(Val(whole), std::round(hours)) << line;
        EXPECT_EQ(minutes, "0") << line;
        EXPECT_EQ(seconds, "0") << line;
        // The longitude whose zone noon it is.
        EXPECT_EQ(WordAfter(line, "long.sustilare ="),
                  std::to_string(static_cast<int>(std::lround(-(15 + 15 * (hours - 12))))))
            << line;
    }
}

// The polar style's length, from the centre to the tip, printed in the
// summary: a length, never negative. Walls on the equator facing north of
// east and west, typed, and the walls "Trasforma" makes of planes whose
// style stands square to them, where the centre is the foot and the style
// the orthostyle itself.
TEST_F(HourLineExactCells, ThePolarStylesLengthIsNeverNegative) {
    struct Case {
        Typed plane;
        bool transform;
    };
    const Case cases[] = {
        {{"30", "-180", "30"}, true}, {{"30", "180", "30"}, true}, {{"45", "180", "45"}, true},
        {{"0", "180", "0"}, false},   {{"0", "135", "0"}, false},  {{"0", "-120", "0"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.plane) + (c.transform ? " Trasforma" : ""));
        const DialPlane plane = PlaneOf(c.plane);
        const PlanePoint centre = CentreOf(plane);
        const double length = std::hypot(centre.X, centre.Y, plane.orthostyle);
        const std::string summary = LineWith(
            c.transform ? transformedReport(c.plane) : typedReport(c.plane), "latitudine ");
        ExpectPrinted(WordAfter(summary, ", assostilo "), length, 5, Printed::Rounded, summary);
    }
}

}  // namespace
}  // namespace merivane::testing
