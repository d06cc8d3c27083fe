/*
 * Angle helpers on the checked Div and Sqr, so impossible arithmetic raises RunTimeError;
 * sexagesimal splitting is floor arithmetic, and rounding carries are done as a separate step.
 */
#include "runtime/angle_helpers.h"

#include <cmath>

#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_text.h"

namespace merivane {

double Atn2(double y, double x) {
    const double r = Div(y, x);
    double result;
    // The quadrant comes from the signs: Atn2(1, -1) has r = -1 and y > 0, so it gives atan(-1) +
    // Pi = 3 pi / 4.
    if (r > 0) {
        result = y > 0 ? std::atan(r) : std::atan(r) + Pi;
    } else {
        result = y > 0 ? std::atan(r) + Pi : std::atan(r) + TwoPi;
    }
    if (y == 0) {
        result = x > 0 ? 0.0 : Pi;
    }
    return result;
}

double ArcSin(double x) {
    return std::atan(Div(x, Sqr(-x * x + 1)));
}

double ArcCos(double x) {
    return HalfPi - ArcSin(x);
}

Sexagesimal SplitSexagesimal(double value) {
    const double whole = std::floor(value);
    const double minutesWithFraction = (value - whole) * 60;
    const double minutes = std::floor(minutesWithFraction);
    return {whole, minutes, (minutesWithFraction - minutes) * 60};
}

Sexagesimal CarryRoundedSeconds(Sexagesimal parts, int secondsDecimals) {
    // The rounded seconds only decide the carry; otherwise seconds stay unrounded, and a carry
    // from 59 minutes reaches 60 for the next test.
    if (RoundHalfEven(parts.seconds, secondsDecimals) >= 60) {
        parts.seconds = 0;
        parts.minutes += 1;
    }
    if (parts.minutes >= 60) {
        parts.minutes -= 60;
        parts.whole += 1;
    }
    return parts;
}

Sexagesimal SplitSexagesimal(double value, int secondsDecimals) {
    return CarryRoundedSeconds(SplitSexagesimal(value), secondsDecimals);
}

// With a finite angle no step of these two can fail, so the error handler
// they are given has nothing to contain.
double GradiToOre(double degrees, double& minutes, double& seconds) {
    // Fifteen degrees make one hour: 97.5 degrees is 6.5 hours, which gives 6, 30 and 0.
    const Sexagesimal hours = SplitSexagesimal(degrees / 15);
    minutes = hours.minutes;
    seconds = hours.seconds;
    return hours.whole;
}

double NormalizzaGradi(double degrees) {
    if (degrees > 0) {
        return degrees - 360 * std::floor(degrees / 360);
    }
    // -30 gives -30 + 360 * (1 + 0) = 330; -360 and 0 both give 360.
    return degrees + 360 * (1 + std::floor(std::fabs(degrees / 360)));
}

}  // namespace merivane
