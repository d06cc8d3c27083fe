#include "geometry/vertical_projection.h"

#include <cmath>

#include "geometry/numerics.h"
#include "geometry/sun_geometry.h"
#include "runtime/angle_helpers.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/sign.h"

namespace merivane {

double AzimuthDenominator(double phi, double d, double t) {
    return std::sin(phi) * std::cos(t) - std::cos(phi) * std::tan(d);
}

double MeridianAzimuth(double phi, double d, double t) {
    return std::atan(Div(std::sin(t), AzimuthDenominator(phi, d, t)));
}

double ApplyQuadrantRule(QuadrantRule rule, double A, double t, double D) {
    const bool sinesDiffer = Sgn(std::sin(t)) != Sgn(std::sin(A));
    switch (rule) {
        case QuadrantRule::WallSide:
            return sinesDiffer ? A - Pi * Sgn(A - D) : A;
        case QuadrantRule::HalfTurn:
            return sinesDiffer ? A + Pi : A;
        case QuadrantRule::HourSide:
            return sinesDiffer ? A + Pi * Sgn(t) : A;
        case QuadrantRule::FullCircle:
            return A;
    }
    return A;
}

PlanePoint WallPoint(double A, double h, double D, double a, double U) {
    const double X = Checked(U * a * std::tan(A - D));
    const double Y = Checked(Div(Checked(U * (-a * std::tan(h))), std::cos(A - D)));
    return {X, Y};
}

bool InFrontOfWall(double A, double D) {
    // A after a quadrant rule and a typed D may each lie past half a turn:
    // only their difference within one turn tells the side.
    return std::fabs(FoldAngle(A - D)) < HalfPi;
}

WallSun VerticalProjection(double phi, double D, double d, double t, double a, double U,
                           QuadrantRule rule) {
    WallSun sun;
    if (rule == QuadrantRule::FullCircle) {
        sun.azimuth = Atn2(std::sin(t), AzimuthDenominator(phi, d, t));
    } else {
        sun.azimuth = ApplyQuadrantRule(rule, MeridianAzimuth(phi, d, t), t, D);
        // On the meridian the arctangent gives 0 whichever side of the zenith
        // the sun stands, and no rule can turn it by the sign of the hour
        // angle: a sun north of the zenith at noon (the summer sun of a low
        // latitude, which lights a wall facing the pole) stands due north.
        if (std::sin(t) == 0 && AzimuthDenominator(phi, d, t) < 0) {
            sun.azimuth = Pi;
        }
    }
    sun.altitude = ArcSin(SunAltitudeSine(phi, d, t));
    sun.point = WallPoint(sun.azimuth, sun.altitude, D, a, U);
    return sun;
}

}  // namespace merivane
