#include "reports/equivalent_wall.h"

#include <cmath>

#include "app/angle_helpers.h"
#include "engines/geometry/plane_geometry.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/sign.h"

namespace merivane {

namespace {

// The arcsine of the wall's latitude sine. At +-1 the helper fails, but the
// wall exists: a plane that holds the polar axis (latitude plus inclination
// exactly 90 on a south face) is the wall at the pole, latitude +-90.
double WallLatitude(double sine) {
    if (std::fabs(sine) >= 1) {
        return sine > 0 ? HalfPi : -HalfPi;
    }
    return ArcSin(sine);
}

}  // namespace

EquivalentWall EquivalentVerticalWall(double phi, double D, double i,
                                      double typedDeclinationDegrees) {
    const bool facingSouth = typedDeclinationDegrees == 0;
    const bool facingNorth = std::fabs(typedDeclinationDegrees) == 180;
    EquivalentWall wall;
    wall.facesNorth = facingSouth && StyleHeightSine(phi, D, i) > 0;

    const double sinPhi1 = std::cos(i) * std::sin(phi) + std::sin(i) * std::cos(phi) * std::cos(D);
    Compute(wall.latitude, [&] { return WallLatitude(sinPhi1); });
    if (wall.facesNorth) {
        wall.declination = Pi;
        wall.longitudeDifference = Pi;
        return wall;
    }

    // The sign of the longitude difference: east or west of the place.
    RunValue q;
    Compute(q, [&] { return Div(std::sin(i) * std::sin(D), std::cos(Need(wall.latitude))); });
    Compute(wall.longitudeDifference, [&] {
        if (facingSouth) {
            return 0.0;
        }
        if (facingNorth) {
            return Pi;
        }
        const double phi1 = Need(wall.latitude);
        const double c =
            Div(std::cos(i) - std::sin(phi) * std::sin(phi1), std::cos(phi) * std::cos(phi1));
        return Sgn(Need(q)) * ArcCos(c);
    });
    const int declinationSign = Sgn(D);
    Compute(wall.declination, [&] {
        if (facingSouth) {
            return 0.0;
        }
        if (facingNorth) {
            return Pi * declinationSign;
        }
        const double phi1 = Need(wall.latitude);
        const double c = Sgn(phi1) * Div(std::cos(i) * std::sin(phi1) - std::sin(phi),
                                         std::sin(i) * std::cos(phi1));
        return declinationSign * ArcCos(c);
    });
    return wall;
}

}  // namespace merivane
