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

// The centre, the foot seen from it and the distances CG and CP, of any
// plane's geometry that holds them.
template <class Geometry>
void KeepCentrePoint(DatiQuadrante& d, const Geometry& g) {
    KeepValue(d.CentroX, g.centreX);
    KeepValue(d.CentroY, g.centreY);
    if (g.centreX && g.centreY) {
        d.PiedeX = -*g.centreX;
        d.PiedeY = -*g.centreY;
    }
    KeepValue(d.DistanzaCG, g.CG);
    KeepValue(d.DistanzaCP, g.CP);
}

// The centre, the foot seen from it and the distances from it, of a plane
// whose geometry holds them (InclinedHourLines, WallHourLines).
template <class Geometry>
void KeepCentre(DatiQuadrante& d, const Geometry& g) {
    KeepCentrePoint(d, g);
    KeepValue(d.DistanzaCM, g.CM);
    KeepValue(d.DistanzaMS, g.MS);
}

}  // namespace merivane
