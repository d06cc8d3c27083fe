#include "geometry/equivalent_wall.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/hemisphere.h"
#include "geometry/numerics.h"
#include "geometry/plane_geometry.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/sign.h"

namespace merivane {

namespace {

// atan2 on the program's circle: a half turn is the program's pi, as every
// other half turn of the reports.
double ProgramAtan2(double y, double x) {
    const double angle = std::atan2(y, x);
    return std::fabs(angle) == std::numbers::pi ? std::copysign(Pi, angle) : angle;
}

// The angle whose cosine and sine are proportional to x and y, |y| taken:
// between 0 and the program's half turn, counted from the program's quarter
// turn as its arccosine is. Where y is 0 (the arccosine of +-1) the angle is
// 0 or the half turn.
double ProgramArcCos(double x, double y) {
    if (y == 0) {
        return x < 0 ? Pi : 0.0;
    }
    return HalfPi - std::atan(x / std::fabs(y));
}

// The angle from its two components, on the program's circle: signed as y.
double ProgramAngle(double y, double x) {
    return (y < 0 ? -1 : 1) * ProgramArcCos(x, y);
}

}  // namespace

WallInTheSky WallOfPlane(double phi, double D, double i) {
    const double sinPhi = std::sin(phi), cosPhi = CosOrZero(phi);
    const double sinD = SinOrZero(D), cosD = std::cos(D);
    const double sinI = SinOrZero(i), cosI = std::cos(i);
    // The plane's y axis and normal seen from the place: their components
    // towards the pole and across the meridian.
    const double poleward = cosI * sinPhi + sinI * cosPhi * cosD;
    WallInTheSky wall;
    wall.latitude = std::asin(std::clamp(poleward, -1.0, 1.0));
    wall.longitudeDifference = ProgramAngle(sinI * sinD, cosI * cosPhi - sinI * sinPhi * cosD);
    wall.facing = ProgramAngle(sinD * cosPhi, cosI * cosD * cosPhi - sinI * sinPhi);
    const double normalHourAngle = ProgramAtan2(cosI * sinD, cosI * sinPhi * cosD + sinI * cosPhi);
    wall.substyleHourAngle = FoldAngle(normalHourAngle + wall.longitudeDifference);
    return wall;
}

EquivalentWall EquivalentVerticalWall(double phi, double D, double i,
                                      double typedDeclinationDegrees, int typedHemisphere) {
    const bool facingSouth = typedDeclinationDegrees == 0;
    const bool facingNorth = std::fabs(typedDeclinationDegrees) == 180;
    const WallInTheSky sky = WallOfPlane(phi, D, i);
    EquivalentWall wall;
    wall.facesNorth = facingSouth && StyleHeightSine(phi, D, i) > 0;
    wall.latitude = sky.latitude;
    // A plane facing due south or north has its wall on its own meridian or
    // on the opposite one.
    wall.longitudeDifference =
        facingSouth || facingNorth ? std::fabs(sky.longitudeDifference) : sky.longitudeDifference;
    // The real wall's hemisphere, decided on its latitude as the exact-value
    // rule takes it: the rounded pi leaves a wall on the equator up to a few
    // 1e-8 degrees off it, on either side.
    DialHemispheres& hemispheres = wall.hemispheres;
    hemispheres.place = typedHemisphere;
    hemispheres.wall = HemisphereOfLatitude(typedHemisphere * sky.latitude * 180 / Pi);
    hemispheres.drawing = *hemispheres.wall;
    // The wall's declination on the side of the plane's; a wall southern in
    // the sky of phi is written as every southern dial is drawn, the northern
    // wall of the same latitude, mirrored: its facing turns.
    const double facing = std::fabs(sky.facing);
    wall.declination = SignOrOne(D) * (hemispheres.wallAcrossTheEquator() ? Pi - facing : facing);
    return wall;
}

}  // namespace merivane
