#include "geometry/hemisphere.h"

#include <cmath>

#include "geometry/numerics.h"

namespace merivane {

double DialLatitude::drawn() const {
    return std::fabs(typed);
}

DialLatitude DialLatitudeOf(double typedDegrees) {
    return DialLatitude{typedDegrees, typedDegrees < 0 ? -1 : 1};
}

int HemisphereOf(int segnoEmisfero) {
    return segnoEmisfero == -1 ? -1 : 1;
}

int WallHemisphere(double latitudeDegrees) {
    return WholeDegreesWhereResidue(latitudeDegrees) < 0 ? -1 : 1;
}

}  // namespace merivane
