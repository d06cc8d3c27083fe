#include "engines/analytic/sampling.h"

#include <gtest/gtest.h>

#include <limits>

namespace merivane {
namespace {

struct LoopCase {
    const char* name;
    double first, last, step;
    int passes;
    double lastCounter;  // ignored when there are no passes
};

TEST(ForEachStep, RunningSumsAndBoundedSteps) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const LoopCase kCases[] = {
        // The sum passes 1 by a rounding error: 400 passes, the last 0.995.
        {"density 0.005", -1, 1, 0.005, 400, 0.995},
        {"fixed 0.0005", -1, 1, 0.0005, 4001, 1},
        {"hours", -90, 90, 7.5, 25, 90},
        {"zero", -1, 1, 0, 0, 0},
        {"negative", -1, 1, -0.005, 0, 0},
        {"not a number", -1, 1, nan, 0, 0},
        {"infinite", -1, 1, inf, 0, 0},
        {"start past the end", 1, -1, 0.1, 0, 0},
        // Widened to 2 / 100000; the sum again stops one step short of 1.
        {"too fine", -1, 1, 1e-12, 100000, 0.99998},
    };
    for (const LoopCase& c : kCases) {
        SCOPED_TRACE(c.name);
        int passes = 0;
        double lastCounter = 0;
        ForEachStep(c.first, c.last, c.step, [&](double counter) {
            ++passes;
            lastCounter = counter;
        });
        EXPECT_EQ(passes, c.passes);
        if (c.passes > 0) {
            EXPECT_NEAR(lastCounter, c.lastCounter, 1e-6);
            EXPECT_LE(lastCounter, c.last);
        }
    }
}

}  // namespace
}  // namespace merivane
