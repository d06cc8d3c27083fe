/*
 * Places the dial centre from the substyle angle, the style height and the orthostyle length.
 */
#include "engines/vertical/dial_centre.h"

#include <cmath>

#include "runtime/checked_math.h"
#include "runtime/statement_guard.h"

namespace merivane {

std::optional<PlanePoint> CentreFromStyle(double S, double epsilon, double a) {
    std::optional<PlanePoint> centre;
    Attempt([&] {
        const double tanEpsilon = std::tan(epsilon);
        // Attempt absorbs a failure of either Checked coordinate, so centre stays empty rather
        // than half-set.
        centre = PlanePoint{Checked(Div(-a * std::sin(S), tanEpsilon)),
                            Checked(Div(a * std::cos(S), tanEpsilon))};
    });
    return centre;
}

}  // namespace merivane
