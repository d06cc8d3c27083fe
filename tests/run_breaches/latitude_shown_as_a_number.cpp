// The compiler answers: a latitude typed is shown as text: its sign is the real sky's
// A generator takes the signed degrees out of the latitude through the
// function its text is written with.
#include "app/run_context.h"

namespace merivane {

double DrawnSunDeclination(const RunContext& run, double declination) {
    const double degrees = run.in().latitude.reading().shown([](double d) { return d; });
    return degrees < 0 ? -declination : declination;
}

}  // namespace merivane
