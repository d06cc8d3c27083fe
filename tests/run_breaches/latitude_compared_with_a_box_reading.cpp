// The compiler answers: operator==.* \(operand types are .*TypedLatitude.* and .*TypedLatitude
// A generator tells north from south by comparing the latitude typed with a
// northern one it reads from a box of its own making.
#include "app/run_context.h"
#include "runtime/number_text.h"

namespace merivane {

int Hemisphere(const RunContext& run) {
    const TypedLatitude typed = run.in().latitude.reading();
    const TypedLatitude north = LatitudeBox(Str(typed.magnitude())).reading();
    return typed == north ? 1 : -1;
}

}  // namespace merivane
