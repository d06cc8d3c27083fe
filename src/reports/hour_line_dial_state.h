#pragma once
// What the hour-line reports leave in the dial state for whatever runs next:
// a value this run computed replaces the field, one it could not compute
// leaves the field as it was.

#include "app/dati_quadrante.h"
#include "reports/run_value.h"

namespace merivane {

inline void KeepValue(double& field, const RunValue& value) {
    if (value) {
        field = *value;
    }
}

}  // namespace merivane
