#include "runtime/sampling_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace merivane {
namespace {

TEST(BoundedStep, KeepsATypedStepWidensAFineOneRefusesNone) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double first, last, step;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {-90, 90, 0.05, 0.05},      // 3 601 passes: as typed
        {-90, 90, 0.0018, 0.0018},  // exactly 100 000 steps
        {-90, 90, 1e-8, 0.0018},    // 1.8e10 passes: widened
        {-23.445, 23.445, 1e-300, 46.89 / 100000},
        {-90, 90, 500, 500},         // one pass
        {-90, 90, 0, std::nullopt},  // would never end
        {-90, 90, -0.05, std::nullopt},
        {-90, 90, inf, std::nullopt},
        {-90, 90, std::nan(""), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> step = BoundedStep(c.first, c.last, c.step);
        ASSERT_EQ(step.has_value(), c.expected.has_value()) << c.step;
        if (step) {
            EXPECT_DOUBLE_EQ(*step, *c.expected) << c.step;
        }
    }
}

// The counters an hour loop makes.
std::vector<double> CountersOf(const HourLines& lines) {
    std::vector<double> counters;
    lines.forEach([&](double counter) { counters.push_back(counter); });
    return counters;
}

// A fraction a user types is kept as typed, a running sum; a finer one
// counts as one line a minute, and every whole hour of the range is met
// exactly, once.
TEST(HourLines, TypedFractionsStayFinerOnesDrawTheWholeMinutes) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double first, last, F, unitsPerHour, low, high;
        std::size_t lines;
        double firstCounter, lastCounter;
        bool wholeMinutes;  // every counter at a whole minute
    };
    const Case cases[] = {
        {"halves", 13, 24, 2, 1, -inf, inf, 23, 13, 24, true},
        {"thirds: the sum ends short of 12", 0, 12, 3, 1, -inf, inf, 36, 0, 11 + 2.0 / 3, false},
        {"a minute typed", 13, 24, 60, 1, -inf, inf, 661, 13, 24, false},
        {"a hundred million", 13, 24, 1e8, 1, -inf, inf, 661, 13, 24, true},
        {"just above a minute", 13, 24, 60.5, 1, -inf, inf, 661, 13, 24, true},
        {"quarters in degrees", -90, 90, 4, 15, -inf, inf, 49, -90, 90, true},
        {"minutes in degrees", -90, 90, 1e15, 15, -inf, inf, 721, -90, 90, true},
        {"typed, moved past low", 0, 1e300, 2, 1, 0.25, 24.25, 48, 0.5, 24, true},
        {"minutes within low and high", 0, 1e300, 1e9, 1, 0.25, 24.25, 1441, 0.25, 24.25, true},
        {"one hour", 7, 7, 1e9, 1, -inf, inf, 1, 7, 7, true},
        {"an hour off the minutes", 7.001, 7.001, 1e9, 1, -inf, inf, 0, 0, 0, true},
        {"backwards", 24, 13, 2, 1, -inf, inf, 0, 0, 0, true},
        {"zero", 13, 24, 0, 1, -inf, inf, 0, 0, 0, true},
        {"negative", 13, 24, -1e9, 1, -inf, inf, 0, 0, 0, true},
        {"infinite", 13, 24, inf, 1, -inf, inf, 0, 0, 0, true},
        {"not a number", 13, 24, std::nan(""), 1, -inf, inf, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<HourLines> lines =
            HourLines::Of(c.first, c.last, c.F, c.unitsPerHour, c.low, c.high);
        ASSERT_EQ(lines.has_value(), c.lines > 0);
        if (!lines) {
            continue;
        }
        const std::vector<double> counters = CountersOf(*lines);
        ASSERT_EQ(counters.size(), c.lines);
        EXPECT_LE(static_cast<double>(counters.size()), lines->most());
        EXPECT_EQ(counters.front(), c.firstCounter);
        EXPECT_NEAR(counters.back(), c.lastCounter, 1e-12);
        for (std::size_t k = 1; k < counters.size(); ++k) {
            ASSERT_GT(counters[k], counters[k - 1]);
        }
        if (!c.wholeMinutes) {
            continue;
        }
        // Whole minutes, and whole hours exactly.
        int wholeHours = 0;
        for (const double counter : counters) {
            const double minutes = counter / c.unitsPerHour * 60;
            ASSERT_NEAR(minutes, std::round(minutes), 1e-9) << counter;
            wholeHours += std::fmod(counter, c.unitsPerHour) == 0;
        }
        EXPECT_EQ(wholeHours, static_cast<int>(std::floor(c.lastCounter / c.unitsPerHour) -
                                               std::ceil(c.firstCounter / c.unitsPerHour) + 1));
    }
}

// The lines of a family share its items: a line's own sampling is held so
// that all of them store at most kMostItemsOfAFamily.
TEST(HourLines, TheLinesShareTheItemsOfTheirFamily) {
    for (const double F : {1.0, 2.0, 60.0, 1e8}) {
        SCOPED_TRACE(F);
        const HourLines lines = *HourLines::Of(0, 24, F);
        const double passes = lines.passesPerLine();
        const double step = *BoundedStep(-23.445, 23.445, 0.05, passes);
        const double samples = std::floor(46.89 / step) + 1;
        EXPECT_LE(static_cast<double>(CountersOf(lines).size()) * (samples - 1),
                  kMostItemsOfAFamily);
        // Whole hours and halves keep the step of 0.05 degrees.
        if (F <= 2) {
            EXPECT_EQ(step, 0.05);
        }
    }
}

// The passes a running sum from first by step makes while it has not
// passed last.
double PassesOf(double first, double last, double step) {
    double passes = 0;
    for (double counter = first; counter <= last; counter += step) {
        ++passes;
    }
    return passes;
}

// Loops that store one family's items share them: at a step a user types
// they keep their steps; at finer ones all widen by one factor, each loop
// keeping its share, and together they store at most kMostItemsOfAFamily
// items, however fine the steps.
TEST(FamilySteps, LoopsOfOneFamilyShareItsItems) {
    // Two dots a pass across half a metre, thirteen lines of a dot a pass
    // across two metres, the second step ten times the first.
    const auto loops = [](double step) {
        return FamilySteps({{-0.5, 0.5, step / 100, 2}, {-1, 1, step / 10, 13}});
    };
    const std::vector<std::optional<double>> typed = loops(0.005);
    ASSERT_TRUE(typed[0] && typed[1]);
    EXPECT_EQ(*typed[0], 0.005 / 100);
    EXPECT_EQ(*typed[1], 0.005 / 10);
    struct Case {
        double step;
        double ratioTolerance;  // a subnormal step holds few digits
    };
    for (const Case& c : {Case{0.002, 1e-9}, Case{1e-5, 1e-9}, Case{1e-9, 1e-9}, Case{1e-300, 1e-9},
                          Case{1e-320, 0.2}}) {
        SCOPED_TRACE(c.step);
        const std::vector<std::optional<double>> widened = loops(c.step);
        ASSERT_TRUE(widened[0] && widened[1]);
        EXPECT_NEAR(*widened[1] / *widened[0], 10, c.ratioTolerance);
        const double items =
            2 * PassesOf(-0.5, 0.5, *widened[0]) + 13 * PassesOf(-1, 1, *widened[1]);
        EXPECT_LE(items, kMostItemsOfAFamily);
        EXPECT_GT(items, 0.99 * kMostItemsOfAFamily);
    }
    // A step that draws nothing leaves the other loop its own.
    const std::vector<std::optional<double>> one = FamilySteps({{0, 1, 0, 5}, {0, 1, 1e-9, 1}});
    EXPECT_FALSE(one[0]);
    ASSERT_TRUE(one[1]);
    EXPECT_LE(PassesOf(0, 1, *one[1]), kMostPassesOfALoop + 1);
    for (const double none : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_FALSE(FamilySteps({{0, 1, none, 1}})[0]) << none;
    }
}

}  // namespace
}  // namespace merivane
