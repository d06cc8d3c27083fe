// Where the reports cut a day line with the line x = 0 (or with the vertical
// of a row's abscissa) at the edges of the geometry: the day line through
// the zenith, walls facing east, west or north, the equator and the pole.
// Each printed point is checked against the crossings the sun model finds,
// to the digits the report prints.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "intercept_tables_fixture.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {
namespace {

constexpr double kRad = Pi / 180;

const std::string kSolsticeCut = "Ordinate delle intersezioni dei solstizi con la retta x = 0 ";
const std::string kChosenCut =
    "Ordinate delle intersezioni della linea diurna a scelta con la retta x = 0 ";

// The numbers a report line prints after its label (units skipped).
std::vector<double> NumbersAfter(const std::string& line, const std::string& label) {
    std::vector<double> numbers;
    std::istringstream rest(line.substr(std::min(line.size(), label.size())));
    for (std::string word; rest >> word;) {
        if (word != "m" && word != "mm") {
            numbers.push_back(Val(word));
        }
    }
    return numbers;
}

// The printed values are the crossings of the sun model, one for one, each
// to within half a unit of the last printed decimal.
void ExpectPrintedCrossings(const std::vector<double>& printed, std::vector<double> physical,
                            int decimals) {
    const double halfUnit = 0.5 * std::pow(10.0, -decimals) + 1e-12;
    ASSERT_EQ(printed.size(), physical.size()) << ::testing::PrintToString(physical);
    for (const double y : printed) {
        bool matched = false;
        for (double& p : physical) {
            if (std::fabs(y - p) <= halfUnit) {
                p = NAN;  // each crossing printed once
                matched = true;
                break;
            }
        }
        EXPECT_TRUE(matched) << y << " is no crossing";
    }
}

class DayLineEdgesTest : public InterceptTablesTest {
protected:
    std::vector<std::string> datiLines() {
        pressDati();
        return lines(app.form1);
    }
    // The day-line table's row of abscissa `x` (two decimals as printed);
    // the window keeps earlier tables above the last.
    std::string dayLineRow(const std::string& x) {
        type({{&f.txtMinus, "-1"}, {&f.txtMax, "1"}});
        f.Option1.setValue(true);
        std::string row;
        for (const std::string& line : lines(app.form8)) {
            if (IsRow(line) && Cell(line, 0) == x) {
                row = line;
            }
        }
        return row;
    }
    // The analytic-geometry table's points of a row, hour line by day line,
    // are the tip's shadows at the row's hour angle (column 2, degrees) on the
    // day lines of +-delta: every shadow within 1000 m is printed, once, and
    // nothing else; each coordinate cut down to four decimals.
    static void ExpectRowIsTheShadows(const std::string& row, const DialPlane& plane,
                                      double delta) {
        const double t = Value(row, 1) * kRad;
        std::vector<PlanePoint> shadows;
        for (const double d : {-delta, delta}) {
            const PlanePoint p = ShadowOfSun(plane, d, t).point;
            if (std::hypot(p.X, p.Y) < 1000) {
                shadows.push_back(p);
            }
        }
        std::vector<PlanePoint> printed;
        for (const int zone : {2, 4}) {
            if (!Cell(row, zone).empty()) {
                printed.push_back({Value(row, zone), Value(row, zone + 1)});
            }
        }
        ASSERT_EQ(printed.size(), shadows.size()) << row;
        for (const PlanePoint& p : printed) {
            bool matched = false;
            for (const PlanePoint& shadow : shadows) {
                matched |= shadow.X - p.X >= -1e-9 && shadow.X - p.X < 1e-4 + 1e-9 &&
                           shadow.Y - p.Y >= -1e-9 && shadow.Y - p.Y < 1e-4 + 1e-9;
            }
            EXPECT_TRUE(matched) << row;
        }
    }
    // The non-empty cells of pair `k` (0 first) of a day-line table row.
    // The finite ordinates of pair k of a row; a crossing at infinity
    // ("inf") is none.
    static std::vector<double> PairValues(const std::string& row, int k) {
        std::vector<double> values;
        for (const int zone : {1 + 2 * k, 2 + 2 * k}) {
            const std::string cell = Cell(row, zone);
            if (!cell.empty() && cell != "inf") {
                values.push_back(Val(cell));
            }
        }
        return values;
    }
    static bool PairAtInfinity(const std::string& row, int k) {
        return Cell(row, 1 + 2 * k) == "inf" || Cell(row, 2 + 2 * k) == "inf";
    }
};

TEST_F(DayLineEdgesTest, TheDayLineThroughTheZenithPrintsItsFiniteCrossings) {
    enum class Report { Dati, DayLineTable, AnalyticTable, Equivalent };
    struct Case {
        Report report;
        const char *latitude, *declination, *inclination, *delta;
        double degrees;  // the day line's
        const char* x;   // the day-line table's row
    };
    const Case kCases[] = {
        // A south wall at the latitude of the solstice line: one point.
        {Report::Dati, "23.445", "0", "0", "10", 23.445, nullptr},
        {Report::Dati, "23.445", "180", "0", "10", 23.445, nullptr},
        {Report::Dati, "15", "30", "0", "15", 15, nullptr},
        {Report::DayLineTable, "15", "0", "0", "15", 15, "-1.00"},
        {Report::DayLineTable, "20", "0", "0", "10", 20, "0.40"},
        {Report::DayLineTable, "23.445", "10", "0", "23.445", 23.445, "0.00"},
        // The hour lines cut with the 20 degree lines at 20.
        {Report::AnalyticTable, "20", "0", "0", "10", 20, nullptr},
        {Report::AnalyticTable, "20", "25", "0", "10", 20, nullptr},
        // A face at 45 leaning forward 21.555 degrees is the wall at 23.445.
        {Report::Equivalent, "45", "0", "-21.555", "10", 23.445, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << "/" << c.declination << "/"
                                          << c.inclination << " d " << c.delta);
        dial(c.latitude, c.declination, c.inclination);
        type({{&f.txtDelta, c.delta}});
        const DialPlane plane{Val(c.latitude) * kRad, Val(c.declination) * kRad,
                              Val(c.inclination) * kRad, 1};
        const double d = c.degrees * kRad;
        switch (c.report) {
            case Report::Dati: {
                const std::string label = Val(c.delta) == c.degrees ? kChosenCut : kSolsticeCut;
                ExpectPrintedCrossings(NumbersAfter(lineStarting(datiLines(), label), label),
                                       DayLineOrdinatesAt(plane, d, 0), 5);
                break;
            }
            case Report::DayLineTable: {
                const std::string row = dayLineRow(c.x);
                const int pair = Val(c.delta) == c.degrees ? 3 : 1;
                ExpectPrintedCrossings(PairValues(row, pair),
                                       DayLineOrdinatesAt(plane, d, Val(c.x)), 4);
                break;
            }
            case Report::AnalyticTable: {
                hours("6", "18", "1");
                f.OptInter.setValue(true);
                // The window keeps earlier tables above the last.
                const std::vector<std::string> all = lines(app.form7);
                auto line = all.end();
                while (line != all.begin() && *(line - 1) != " Geometria Analitica ") {
                    --line;
                }
                int rows = 0;
                for (; line != all.end(); ++line) {
                    if (IsRow(*line) && line->ends_with("delta =  20 ")) {
                        ExpectRowIsTheShadows(*line, plane, d);
                        ++rows;
                    }
                }
                EXPECT_EQ(rows, 13);
                break;
            }
            case Report::Equivalent: {
                trasforma();
                pressDati();
                ExpectPrintedCrossings(
                    NumbersAfter(lineStarting(lines(app.form10), kSolsticeCut), kSolsticeCut),
                    DayLineOrdinatesAt(plane, d, 0), 5);
                break;
            }
        }
    }
}

TEST_F(DayLineEdgesTest, TheXZeroPointsLieOnTheirDayLinesWhateverThePlaceAndWall) {
    // A southern dial is reported as the northern twin it is drawn as, the
    // built dial mirrored, which leaves the line x = 0 where it is.
    for (const char* latitude :
         {"0", "15", "20", "23.445", "45", "66.5", "90", "-23.445", "-66.5"}) {
        for (const char* declination : {"0", "45", "-45", "90", "-90", "180"}) {
            SCOPED_TRACE(::testing::Message() << latitude << "/" << declination);
            dial(latitude, declination, "0");
            type({{&f.txtDelta, "-8"}});
            const DialPlane plane =
                BuiltPlane({Val(latitude) * kRad, Val(declination) * kRad, 0, 1});
            const std::vector<std::string> dati = datiLines();
            ExpectPrintedCrossings(NumbersAfter(lineStarting(dati, kSolsticeCut), kSolsticeCut),
                                   DayLineOrdinatesAt(plane, 23.445 * kRad, 0), 5);
            ExpectPrintedCrossings(NumbersAfter(lineStarting(dati, kChosenCut), kChosenCut),
                                   DayLineOrdinatesAt(plane, 8 * kRad, 0), 5);
            const std::string row = dayLineRow("0.00");
            const double lines[] = {23.445, 20, 11.5, 8};
            for (int k = 0; k < 4; ++k) {
                SCOPED_TRACE(lines[k]);
                ExpectPrintedCrossings(PairValues(row, k),
                                       DayLineOrdinatesAt(plane, lines[k] * kRad, 0), 4);
                // A crossing at infinity only where the day line runs
                // through the zenith (or the nadir), whose ray runs along
                // the wall.
                if (PairAtInfinity(row, k)) {
                    EXPECT_EQ(std::fabs(Val(latitude)), lines[k]) << row;
                }
            }
        }
    }
}

}  // namespace
}  // namespace merivane::testing
