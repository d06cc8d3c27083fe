#pragma once
// The vertical wall that carries the same dial as an inclined plane: the
// wall at the place whose vertical lies in the plane, along the plane's line
// of greatest slope. The transformation writes it into the main window; the
// equivalent-dial report prints it.

#include "reports/run_value.h"

namespace merivane {

struct EquivalentWall {
    // The plane faces due south and leans back so far (latitude plus
    // inclination beyond 90 degrees) that the equivalent wall faces north,
    // on the opposite meridian.
    bool facesNorth = false;
    RunValue latitude;             // phi1, radians, north positive
    RunValue declination;          // delta1, radians, west positive
    RunValue longitudeDifference;  // delta lambda, radians, from the place to the wall's place
};

// The equivalent wall of the plane of latitude phi (radians, not negative),
// wall declination D and inclination i (radians; i not 0 and not a
// horizontal plane). The typed declination, degrees, tells the planes facing
// exactly south (0) and north (+-180), which have their own values. A
// quantity that cannot be computed (an arccosine argument pushed past 1 by
// rounding) is left empty.
EquivalentWall EquivalentVerticalWall(double phi, double D, double i,
                                      double typedDeclinationDegrees);

}  // namespace merivane
