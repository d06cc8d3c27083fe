#include "plot/sheet_scale.h"

#include <cmath>

namespace merivane {

bool OriginInRange(double metres) {
    constexpr double kMillimetres = 1000;
    return std::isfinite((std::fabs(metres) + kMaxSheetSide) * kMillimetres);
}

std::int16_t ScalaMinimaFor(double m) {
    // Lower bounds of each scale's range of sides, in metres: about 32000
    // twips at the scale before.
    struct Step {
        double from;
        std::int16_t scale;
    };
    static constexpr Step kSteps[] = {{11.287, 100}, {5.643, 20}, {2.821, 10}, {2.257, 5},
                                      {1.693, 4},    {1.128, 3},  {0.564, 2},  {0.0, 1}};
    for (const Step& step : kSteps) {
        if (m >= step.from) {
            return step.scale;
        }
    }
    return 0;
}

}  // namespace merivane
