// The compiler answers: SkyKey::SkyKey\(\).* is private within this context
// A generator makes the key itself and reads the sign of the latitude typed.
#include "app/run_context.h"

namespace merivane {

double DrawnSunDeclination(const RunContext& run, double declination) {
    return run.in().latitude.reading().degrees(SkyKey()) < 0 ? -declination : declination;
}

}  // namespace merivane
