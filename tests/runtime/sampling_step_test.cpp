#include "runtime/sampling_step.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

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

}  // namespace
}  // namespace merivane
