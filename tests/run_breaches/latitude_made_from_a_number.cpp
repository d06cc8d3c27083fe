// The compiler answers: no matching function for call to .*TypedLatitude::TypedLatitude\(double\)
// A generator tells north from south by setting the latitude typed beside a
// latitude it makes northern from the magnitude.
#include "app/run_context.h"

namespace merivane {

int Hemisphere(const RunContext& run) {
    const TypedLatitude typed = run.in().latitude.reading();
    return typed == TypedLatitude(typed.magnitude()) ? 1 : -1;
}

}  // namespace merivane
