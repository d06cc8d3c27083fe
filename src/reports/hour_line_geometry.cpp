#include "reports/hour_line_geometry.h"

#include <cmath>
#include <numbers>

#include "app/angle_helpers.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/sign.h"

namespace merivane {

namespace {

// Below this sine the polar style counts as lying in the plane: well above
// what the rounded pi leaves of cos 90 degrees (2.05e-10), far below the
// sine of any style a dial is built with.
constexpr double kStyleInPlaneSine = 1e-9;

// a / b, at infinity when b is 0.
double OrInfinity(double a, double b) {
    return b == 0 ? kAtInfinity : Checked(a / b);
}

// atan2 on the program's circle: a half turn is the program's pi, as every
// other half turn of the reports, so that a plane facing a meridian keeps
// its hour angles exact.
double ProgramAtan2(double y, double x) {
    const double angle = std::atan2(y, x);
    return std::fabs(angle) == std::numbers::pi ? std::copysign(Pi, angle) : angle;
}

}  // namespace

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
    return {std::cos(phi) * tanT, std::cos(D) - std::sin(D) * std::sin(phi) * tanT};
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
    return std::atan2(tanElevation, std::cos(h));
}

ShadowLengths ShadowLengthsAlong(double p, double beta, double delta, int s) {
    const double towardsDayLine = p * std::cos(delta);
    return {OrInfinity(towardsDayLine, std::cos(beta - s * delta)),
            OrInfinity(towardsDayLine, std::cos(beta + s * delta)), OrInfinity(p, std::cos(beta))};
}

double HalfTurnRange(double h) {
    if (!std::isfinite(h)) {
        return h;
    }
    while (h > Pi) {
        h -= TwoPi;
    }
    while (h <= -Pi) {
        h += TwoPi;
    }
    return h;
}

InclinedHourLines InclinedHourLineGeometry(double phi, double D, double i, double a) {
    const double sinPhi = std::sin(phi), cosPhi = std::cos(phi);
    const double sinD = std::sin(D), cosD = std::cos(D);
    const double sinI = std::sin(i), cosI = std::cos(i);
    // The sine of the wall's latitude: the polar axis projected on the
    // plane's line of greatest slope.
    const double sinPhi1 = cosI * sinPhi + sinI * cosPhi * cosD;

    InclinedHourLines g;
    Compute(g.epsilon, [&] { return ArcSin(cosI * cosPhi * cosD - sinI * sinPhi); });
    // The substyle runs from the foot towards the centre: up the plane where
    // the polar axis points up it, down where it points down.
    g.sigma = ProgramAtan2(sinD * cosPhi, sinPhi1);
    Compute(g.p, [&] { return std::fabs(Div(a, std::sin(Need(g.epsilon)))); });
    Compute(g.wallLatitude, [&] { return ArcSin(sinPhi1); });
    g.longitudeDifference = ProgramAtan2(sinI * sinD, cosI * cosPhi - sinI * sinPhi * cosD);
    Compute(g.wallDeclination, [&] {
        if (i == 0) {
            return D;
        }
        const double sinWallLatitude = std::sin(Need(g.wallLatitude));
        return ProgramAtan2(sinD * cosPhi, Div(cosI * sinWallLatitude - sinPhi, sinI));
    });
    g.placeSubstyleHourAngle = ProgramAtan2(cosI * sinD, cosI * sinPhi * cosD + sinI * cosPhi);
    g.wallSubstyleHourAngle = HalfTurnRange(*g.placeSubstyleHourAngle + *g.longitudeDifference);

    Compute(g.CG, [&] { return Div(a, std::tan(Need(g.epsilon))); });
    Compute(g.centreX, [&] { return -Need(g.CG) * std::sin(*g.sigma); });
    Compute(g.centreY, [&] { return Need(g.CG) * std::cos(*g.sigma); });
    Compute(g.CP, [&] { return Div(Need(g.p), std::cos(Need(g.epsilon))); });
    Compute(g.CM, [&] { return Div(Need(g.p), std::sin(Need(g.wallLatitude))); });
    if (g.wallLatitude != 0.0) {
        Compute(g.yM, [&] {
            const double below = Div(a, std::sin(Need(g.wallLatitude)) * std::sin(Need(g.epsilon)));
            return Checked(Need(g.centreY) - below);
        });
        Compute(g.CM, [&] { return Div(Need(g.CP), std::cos(*g.sigma)); });
        Compute(g.MS, [&] { return Checked(-Need(g.CM) * std::tan(*g.sigma)); });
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

EquatorWallHourLines EquatorWallGeometry(double D, double Ddegrees, double a) {
    EquatorWallHourLines g;
    g.side = Sgn(D) == 0 ? 1 : Sgn(D);
    const double c = std::cos(D);
    Compute(g.epsilon, [&] {
        return std::fabs(c) == 1 ? HalfPi * Sgn(c) : std::atan(Div(c, Sqr(1 - c * c)));
    });
    Attempt([&] {
        g.w = Sgn(Div(a, std::sin(Need(g.epsilon))));
        if (std::fabs(Ddegrees) == 180) {
            g.w = -g.w;
        }
    });
    Compute(g.cot, [&] { return Div(c, std::sin(D)); });
    const double sigma = g.side * HalfPi;
    Compute(g.P, [&] { return Div(a, std::sin(Need(g.epsilon))); });
    Compute(g.centreX, [&] { return Div(-a * std::sin(sigma), std::tan(Need(g.epsilon))); });
    Compute(g.centreY, [&] { return Div(a * std::cos(sigma), std::tan(Need(g.epsilon))); });
    Compute(g.CG, [&] { return Need(g.P) * std::cos(Need(g.epsilon)); });
    Compute(g.CP, [&] { return Div(Need(g.P), std::cos(Need(g.epsilon))); });
    return g;
}

double EquatorStyleHourLineAngle(double cot, double h) {
    double beta = -std::atan(Div(cot, std::cos(h)));
    if (std::fabs(h) > HalfPi) {
        beta = Sgn(beta) * (Pi - std::fabs(beta));
    }
    return beta;
}

}  // namespace merivane
