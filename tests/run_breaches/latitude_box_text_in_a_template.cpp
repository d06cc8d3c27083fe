// The compiler answers: has no member named .*text
// A helper written for any record reads the latitude box's text and takes
// the sign of its number.
#include "app/run_context.h"
#include "runtime/number_reader.h"

namespace merivane {

template <class Record>
int HemisphereOf(const Record& in) {
    return Val(in.latitude.text()) < 0 ? -1 : 1;
}

double DrawnSunDeclination(const RunContext& run, double declination) {
    return HemisphereOf(run.in()) * declination;
}

}  // namespace merivane
