/*
 * Returns hemisphere signs, +1 for north or the equator and -1 for south, for a latitude and for a
 * kept wall.
 */
#include "geometry/hemisphere.h"

#include <cmath>

#include "geometry/numerics.h"

namespace merivane {

int HemisphereOfLatitude(double degrees) {
    return WholeDegreesWhereResidue(degrees) < 0 ? -1 : 1;
}

int KeptWallHemisphere(double latitude, double declination, double kept) {
    const bool eastOrWestOnTheEquator = latitude == 0 && std::fabs(declination) == 90;
    // For example, latitude 0, declination -90 and kept -1 give +1, while latitude 0, declination
    // 45 and kept -1 give -1.
    return !eastOrWestOnTheEquator && kept < 0 ? -1 : 1;
}

}  // namespace merivane
