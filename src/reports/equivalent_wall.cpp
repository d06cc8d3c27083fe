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

// The wall of a plane facing due south or due north. Its line of greatest
// slope runs along the meridian, so the wall stands on the place's meridian
// or on the opposite one (the slope carrying it over the pole), facing along
// it: the arccosines of the general case take arguments of +-1 but for
// rounding, where the helper fails, and come out at 0 or a half turn. A
// wall south of the equator is written as every southern dial is drawn, the
// northern wall of the same latitude, mirrored: its facing turns.
void TakeMeridianWall(EquivalentWall& wall, double phi, double D, double i) {
    auto halfTurnOrNone = [](double c) { return c > 0 ? 0.0 : Pi; };
    Compute(wall.longitudeDifference, [&] {
        const double phi1 = Need(wall.latitude);
        return halfTurnOrNone(
            Div(std::cos(i) - std::sin(phi) * std::sin(phi1), std::cos(phi) * std::cos(phi1)));
    });
    Compute(wall.declination, [&] {
        const double phi1 = Need(wall.latitude);
        const double c = SignOrOne(phi1) * Div(std::cos(i) * std::sin(phi1) - std::sin(phi),
                                               std::sin(i) * std::cos(phi1));
        return SignOrOne(D) * halfTurnOrNone(c);
    });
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
    if (facingSouth || facingNorth) {
        TakeMeridianWall(wall, phi, D, i);
        return wall;
    }

    // The sign of the longitude difference: east or west of the place.
    RunValue q;
    Compute(q, [&] { return Div(std::sin(i) * std::sin(D), std::cos(Need(wall.latitude))); });
    Compute(wall.longitudeDifference, [&] {
        const double phi1 = Need(wall.latitude);
        const double c =
            Div(std::cos(i) - std::sin(phi) * std::sin(phi1), std::cos(phi) * std::cos(phi1));
        return Sgn(Need(q)) * ArcCos(c);
    });
    const int declinationSign = Sgn(D);
    Compute(wall.declination, [&] {
        const double phi1 = Need(wall.latitude);
        const double c = Sgn(phi1) * Div(std::cos(i) * std::sin(phi1) - std::sin(phi),
                                         std::sin(i) * std::cos(phi1));
        return declinationSign * ArcCos(c);
    });
    return wall;
}

}  // namespace merivane
