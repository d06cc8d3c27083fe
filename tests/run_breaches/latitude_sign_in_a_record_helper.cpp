// The compiler answers: class merivane::LatitudeBox.* has no member named .*value
// A helper of the record of the boxes takes the latitude's sign, on its
// second line, and a generator asks it.
#include "app/dial_inputs.h"
#include "app/run_context.h"

namespace merivane {

int HemisphereOfTheBoxes(const DialInputs& in) {
    return in.latitude.value()
                   < 0
               ? -1
               : 1;
}

double DrawnSunDeclination(const RunContext& run, double declination) {
    return HemisphereOfTheBoxes(run.in()) * declination;
}

}  // namespace merivane
