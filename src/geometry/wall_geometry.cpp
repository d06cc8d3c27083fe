/*
 * Derives the fixed angles of a vertical wall and the daily window in which the sun lights it.
 * WallStyleHeight and WallSubstyleAngle depend only on the latitude and the wall's declination.
 * WallSubstyleHourAngle takes the substyle angle and the style height. FrontWindow centres each
 * day's window on that hour angle and returns it in degrees for DayWindow's whole-degree tests.
 */
#include "geometry/wall_geometry.h"

#include <cmath>

#include "geometry/plane_geometry.h"
#include "runtime/angle_helpers.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/sign.h"
#include "runtime/statement_guard.h"

namespace merivane {

double WallStyleHeight(double phi, double D) {
    const double c = -StyleHeightSine(phi, D, 0);  // cos(phi) cos(D)
    return std::fabs(c) < 1 ? ArcSin(c) : HalfPi;
}

double WallSubstyleAngle(double phi, double D) {
    if (phi == 0) {
        // As phi falls to 0, Atn2(sin D, tan phi) tends to a quarter turn on
        // the wall's side.
        return DeclinationSide(D) * HalfPi;
    }
    return Atn2(std::sin(D), std::tan(phi));
}

double WallSubstyleHourAngle(double S, double epsilon) {
    const double aos = std::atan(Checked(Div(std::tan(S), std::sin(epsilon))));
    if (Sgn(std::sin(S)) == Sgn(std::sin(aos))) {
        return aos;
    }
    // The arctangent lies in (-pi/2, pi/2), so turning it a half turn towards zero keeps the
    // result within (-pi, pi).
    return aos > 0 ? aos - Pi : aos + Pi;
}

bool DayWindow::contains(double H) const {
    // Flooring both ends matches the whole-degree samples: W1 = 10.7 and W2 = 50.2 admit H from 11
    // to 49.
    return std::floor(W1) < H && H < std::floor(W2);
}

bool DayWindow::inTurn(double H) const {
    const double middle = (W1 + W2) / 2;
    return middle - 180 < H && H <= middle + 180;
}

DayWindow FrontWindow(double dDegrees, double wallDegrees, double epsilon, double aos) {
    const double d = dDegrees * Pi / 180;
    double theta = 0;
    Attempt([&] { theta = ArcCos(std::fabs(Div(std::sin(d), std::cos(epsilon)))); });
    const double w = std::atan(Checked(Div(std::tan(theta), std::sin(epsilon))));

    double W1 = 0, W2 = 0;  // radians
    if (std::fabs(wallDegrees) < 90) {
        if (dDegrees >= 0) {
            W1 = aos - w;
            W2 = aos + w;
        } else {
            W1 = aos + w - Pi;
            W2 = aos - w + Pi;
        }
    } else if (dDegrees > 0) {
        W1 = aos - w - Pi;
        W2 = aos + w + Pi;
    } else {
        W1 = aos + w;
        W2 = aos - w;
    }
    return {W1 * 180 / Pi, W2 * 180 / Pi};
}

}  // namespace merivane
