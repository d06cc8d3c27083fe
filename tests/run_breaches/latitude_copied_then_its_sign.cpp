// The compiler answers: class merivane::LatitudeBox.* has no member named .*value
// The latitude box's value copied into a local, its sign taken on the next
// line.
#include "app/run_context.h"

namespace merivane {

double DrawnSunDeclination(const RunContext& run, double declination) {
    const double phi = run.in().latitude.value();
    if (phi < 0) {
        return -declination;
    }
    return declination;
}

}  // namespace merivane
