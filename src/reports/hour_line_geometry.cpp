#include "reports/hour_line_geometry.h"

#include <cmath>
#include <numbers>

#include "geometry/equivalent_wall.h"
#include "geometry/numerics.h"
#include "runtime/angle_helpers.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/sign.h"

namespace merivane {

namespace {

// Below this sine the polar style counts as lying in the plane: well above
// what the rounded pi leaves of cos 90 degrees (2.05e-10), far below the
// sine of any style a dial is built with.
constexpr double kStyleInPlaneSine = 1e-9;

// Beyond this distance from the foot, in orthostyles, the centre-based
// crossings keep fewer than the reports' digits: the rounded pi leaves about
// 1e-10 in the style's elevation, which the distance magnifies.
constexpr double kFarthestCentre = 1e4;

// The arcsine of a sine that rounding may have carried to 1 or past it: the
// quarter turn on its side there, where ArcSin fails.
double ArcSinToQuarterTurn(double sine) {
    return std::fabs(sine) >= 1 ? std::copysign(HalfPi, sine) : ArcSin(sine);
}

}  // namespace

double TanOfElevation(double elevation) {
    return IsResidue(std::cos(elevation), 1) ? std::copysign(kAtInfinity, elevation)
                                             : std::tan(elevation);
}

bool CentreTooFar(const PlanePoint& centre, double style) {
    return std::hypot(centre.X, centre.Y) > kFarthestCentre * std::fabs(style);
}

bool IsMeridianHourAngle(double wallHourDegrees) {
    return std::fmod(wallHourDegrees, 180) == 0;
}

bool IsSixOClockHourAngle(double wallHourDegrees) {
    return std::fmod(wallHourDegrees - 90, 180) == 0;
}

bool StyleInPlane(double sinElevation) {
    return std::fabs(sinElevation) < kStyleInPlaneSine;
}

HourLineSlope WallHourLine(double phi, double D, double T) {
    const double tanT = std::tan(T);
    return {std::cos(phi) * tanT, CosOrZero(D) - std::sin(D) * std::sin(phi) * tanT};
}

double AbscissaAt(const PlanePoint& centre, const HourLineSlope& line, double yL) {
    if (line.M == 0) {
        return kAtInfinity;
    }
    return Checked(centre.X + (yL - centre.Y) * line.N / line.M);
}

double OrdinateAt(const PlanePoint& centre, const HourLineSlope& line, double xL) {
    if (line.N == 0) {
        return kAtInfinity;
    }
    return Checked(centre.Y + (xL - centre.X) * line.M / line.N);
}

double StyleHourLineAngle(double tanElevation, double h) {
    if (std::isinf(tanElevation)) {
        // The style stands square to the plane, and to every hour line.
        return std::copysign(HalfPi, tanElevation);
    }
    const double cosH = std::cos(h);
    double beta = std::atan(Div(tanElevation, cosH));
    if (cosH < 0) {
        beta = Sgn(tanElevation) * (Pi - std::fabs(beta));
    }
    return beta;
}

ShadowLengths ShadowLengthsAlong(double p, double beta, double delta, int s) {
    const double towardsDayLine = p * std::cos(delta);
    return {QuotientOrInfinity(towardsDayLine, std::cos(beta - s * delta)),
            QuotientOrInfinity(towardsDayLine, std::cos(beta + s * delta)),
            QuotientOrInfinity(p, std::cos(beta))};
}

LengthDifferences DifferencesAlongTheStyle(double a, double equinoxAcross, double delta, int s,
                                           int styleSide) {
    const double half = QuotientOrInfinity(-styleSide * s * std::fabs(a) * std::tan(delta),
                                           std::fabs(equinoxAcross));
    if (std::isinf(half)) {
        return {kAtInfinity, kAtInfinity, kAtInfinity};
    }
    return {Checked(2 * half), half, -half};
}

InclinedHourLines InclinedHourLineGeometry(double phi, double D, double i, double a) {
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double sinD = std::sin(D), cosD = std::cos(D);
    const double sinI = std::sin(i), cosI = std::cos(i);

    InclinedHourLines g;
    // Where the style stands square to the plane (a level plane at the pole,
    // a wall on the equator facing north upside down) the sine of its
    // elevation is 1 but for the rounding, and the elevation the quarter
    // turn.
    Compute(g.epsilon, [&] { return ArcSinToQuarterTurn(cosI * cosPhi * cosD - sinI * sinPhi); });
    Compute(g.tanEpsilon, [&] { return TanOfElevation(Need(g.epsilon)); });
    // Where the style lies in the plane its trace is the substyle: the sine
    // is 1 but for the rounding, and the angle the quarter turn.
    Compute(g.sigma,
            [&] { return ArcSinToQuarterTurn(Div(sinD * cosPhi, std::cos(Need(g.epsilon)))); });
    Compute(g.p, [&] { return std::fabs(Div(a, std::sin(Need(g.epsilon)))); });

    const WallInTheSky wall = WallOfPlane(phi, D, i);
    g.wallLatitude = wall.latitude;
    g.longitudeDifference = wall.longitudeDifference;
    g.wallDeclination = i == 0 ? D : wall.facing;
    g.substyleHourAngle = wall.substyleHourAngle;
    // Where the polar axis points down the plane the substyle runs down
    // from the foot to the centre: the arcsine's angle turned through a
    // half turn on the side of the declination.
    if (g.sigma && g.wallLatitude && *g.wallLatitude < 0) {
        g.sigma = Pi * SignOrOne(D) - *g.sigma;
    }

    Compute(g.CG, [&] { return Div(a, Need(g.tanEpsilon)); });
    Compute(g.centreX, [&] { return -Need(g.CG) * std::sin(Need(g.sigma)); });
    Compute(g.centreY, [&] { return Need(g.CG) * std::cos(Need(g.sigma)); });
    Compute(g.CP, [&] { return Div(Need(g.p), std::cos(Need(g.epsilon))); });
    Compute(g.CM, [&] { return Div(Need(g.p), std::sin(Need(g.wallLatitude))); });
    if (g.wallLatitude && *g.wallLatitude != 0) {
        Compute(g.yM, [&] {
            const double below = Div(a, std::sin(Need(g.wallLatitude)) * std::sin(Need(g.epsilon)));
            return Checked(Need(g.centreY) - below);
        });
        Compute(g.CM, [&] { return Div(Need(g.CP), std::cos(Need(g.sigma))); });
        Compute(g.MS, [&] { return Checked(-Need(g.CM) * std::tan(Need(g.sigma))); });
    }
    return g;
}

WallHourLines VerticalHourLineGeometry(double phi, double D, double a) {
    const double sinD = std::sin(D), cosD = std::cos(D);
    const double cosPhiCosD = std::cos(phi) * cosD;
    WallHourLines g;
    Compute(g.sigma, [&] { return std::atan(Div(sinD, std::tan(phi))); });
    // The arcsine of cos phi cos D, negative for a wall turned past +-90
    // degrees, and its tangent.
    Compute(g.tanEpsilon, [&] { return Div(cosPhiCosD, Sqr(1 - cosPhiCosD * cosPhiCosD)); });
    Compute(g.epsilon, [&] { return std::atan(Need(g.tanEpsilon)); });
    Compute(g.p, [&] { return std::fabs(Div(a, std::sin(Need(g.epsilon)))); });
    Compute(g.substyleHourAngle, [&] {
        if (phi == 0) {
            return Sgn(D) * HalfPi;
        }
        double psi = std::atan(Div(std::tan(D), std::sin(phi)));
        if (Sgn(std::sin(psi)) != Sgn(sinD)) {
            psi = psi > 0 ? psi - Pi : psi + Pi;
        }
        return psi;
    });
    Compute(g.CG, [&] { return Div(a, std::tan(Need(g.epsilon))); });
    Compute(g.centreX, [&] { return -Need(g.CG) * std::sin(Need(g.sigma)); });
    Compute(g.centreY, [&] { return Need(g.CG) * std::cos(Need(g.sigma)); });
    Compute(g.CP, [&] { return Div(Need(g.p), std::cos(Need(g.epsilon))); });
    Compute(g.CM, [&] { return Div(Need(g.p), std::sin(phi)); });
    if (phi != 0) {
        Compute(g.yM, [&] {
            return Checked(Need(g.centreY) - Div(a, std::sin(phi) * std::sin(Need(g.epsilon))));
        });
        Compute(g.CM, [&] { return Div(Need(g.CP), std::cos(Need(g.sigma))); });
        Compute(g.MS, [&] { return Checked(-Need(g.CM) * std::tan(Need(g.sigma))); });
    }
    return g;
}

EquatorWallHourLines EquatorWallGeometry(double D, double a) {
    EquatorWallHourLines g;
    g.side = Sgn(D) == 0 ? 1 : Sgn(D);
    const double c = std::cos(D);
    g.frontPole = c < 0 ? 1 : -1;
    Compute(g.epsilon, [&] {
        return std::fabs(c) == 1 ? HalfPi * Sgn(c) : std::atan(Div(c, Sqr(1 - c * c)));
    });
    const double sigma = g.side * HalfPi;
    Compute(g.P, [&] { return Div(a, std::sin(Need(g.epsilon))); });
    Compute(g.styleLength, [&] { return std::fabs(Need(g.P)); });
    Compute(g.centreX, [&] { return Div(-a * std::sin(sigma), TanOfElevation(Need(g.epsilon))); });
    Compute(g.centreY, [&] { return Div(a * std::cos(sigma), TanOfElevation(Need(g.epsilon))); });
    Compute(g.CG, [&] { return Need(g.P) * std::cos(Need(g.epsilon)); });
    Compute(g.CP, [&] { return Div(Need(g.P), std::cos(Need(g.epsilon))); });
    return g;
}

double EquatorStyleHourLineAngle(double D, double T) {
    // The hour line runs where the plane of the hour (the polar axis and the
    // sun) meets the wall; the shadows fall on the side away from the sun's
    // hour direction. Its component along the style is sin t sin D for the
    // sun's hour angle t = -T, across it |cos D|.
    return std::atan2(std::fabs(std::cos(D)), -std::sin(T) * std::sin(D));
}

}  // namespace merivane
