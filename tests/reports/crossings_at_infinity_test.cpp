// Values that do not exist because two lines are parallel print "inf" in
// the reports, also where the rounded pi leaves a residue in place of the 0
// that makes them parallel: never a number of ten or more digits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "hour_line_fixture.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {
namespace {

constexpr double kRad = Pi / 180;

// The blank-separated words of a line.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

class CrossingsAtInfinityTest : public HourLineTest {
protected:
    // The last row of a window that starts with `hour`.
    std::string lastRow(const ReportWindow& window, const std::string& hour) {
        std::string row;
        for (const std::string& line : lines(window)) {
            if (line.starts_with(hour)) {
                row = line;
            }
        }
        return row;
    }
};

TEST_F(CrossingsAtInfinityTest, ParallelLinesPrintInf) {
    enum class Report { Italic, HourLines };
    struct Case {
        const char* why;
        Report report;
        const char *latitude, *declination;
        // The words of the 12.00 row that print "inf", counted from 0 (the
        // hour); every other number of the row is below a million.
        std::vector<std::size_t> infinite;
    };
    const Case kCases[] = {
        // At 45 the Italic hour 12 is the prime vertical's image: upright on
        // every wall, so it meets no line x = x0 or x = x1.
        {"Italic 12 upright", Report::Italic, "45", "30", {2}},
        // A wall facing due east is the meridian's plane: the noon sun
        // stands in it, and its hour line lies at infinity.
        {"noon on a wall facing east", Report::HourLines, "45", "90", {1, 4, 5, 6, 7, 8, 9, 10}},
        {"noon on a wall facing west", Report::HourLines, "45", "-90", {1, 4, 5, 6, 7, 8, 9, 10}},
        // At the equator the equinox's noon sun stands at the zenith, in the
        // wall's plane: its point on the noon line lies at infinity, and so
        // do its distances from the others.
        {"the equinox at noon on the equator", Report::HourLines, "0", "30", {4, 8, 9, 10}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        dial(c.latitude, c.declination, "0");
        chosenLines("-0.5", "0.4", "0.6", "-0.8");
        std::string row;
        if (c.report == Report::Italic) {
            hours("12", "12");
            f.OptIta.setValue(true);
            row = lastRow(app.form9, "12.00");  // table 3: x1, its y, y1, its x
            // The line is upright indeed: its two solstice points share x.
            const DialPlane plane{Val(c.latitude) * kRad, Val(c.declination) * kRad, 0, 1};
            std::vector<double> xs;
            for (const double d : {-23.445, 23.445}) {
                const double H0 = std::acos(-std::tan(plane.phi) * std::tan(d * kRad));
                xs.push_back(ShadowOfSun(plane, d * kRad, H0 + Pi - TwoPi).point.X);
            }
            EXPECT_NEAR(xs[0], xs[1], 1e-8);
        } else {
            hours("11", "13");
            chooseHourLines();
            row = lastRow(app.form2, "12.00");
        }
        const std::vector<std::string> words = Words(row);
        ASSERT_GT(words.size(), c.infinite.back()) << row;
        for (std::size_t k = 1; k < words.size(); ++k) {
            const bool infinite =
                std::find(c.infinite.begin(), c.infinite.end(), k) != c.infinite.end();
            if (infinite) {
                EXPECT_EQ(words[k], "inf") << "word " << k << " of " << row;
            } else {
                EXPECT_NE(words[k], "inf") << "word " << k << " of " << row;
                EXPECT_LT(std::fabs(Val(words[k])), 1e6) << "word " << k << " of " << row;
            }
        }
    }
}

}  // namespace
}  // namespace merivane::testing
