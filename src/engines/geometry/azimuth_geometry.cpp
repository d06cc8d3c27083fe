/*
 * Spherical relations between the sun's azimuth and its hour angle, and the direction to the
 * qibla. AzimuthPivot turns tan of an azimuth into an auxiliary angle, which HourAngleAtAzimuth
 * combines with a declination. The qibla functions share one quotient, qiblaTangent.
 * QiblaDirectionFrom gives its arctangent and pivot, and QiblaCourseFrom its full-circle course.
 * Each public function wraps its work in Attempt and returns empty when a step throws.
 */
#include "engines/geometry/azimuth_geometry.h"

#include <cmath>

#include "app/angle_helpers.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

double AzimuthPivot(double phi, double tanAzimuth) {
    return std::atan(std::sin(phi) * tanAzimuth);
}

std::optional<double> HourAngleAtAzimuth(double phi, double pivot, double delta) {
    std::optional<double> t;
    Attempt([&] {
        const double u = Div(std::tan(delta) * std::sin(pivot), std::tan(phi));
        // Only |u| < 1 has a finite arcsine here; u = 1 or -1 exactly, or beyond, leaves t empty
        // for that declination.
        if (std::fabs(u) < 1) {
            t = pivot - ArcSin(u);
        }
    });
    return t;
}

namespace {

// tan q as the quotient of two terms: the sine of the longitude difference
// over sin(phi) cos(dL) - cos(phi) tan(phiQ). Throws RunTimeError where a
// value overflows.
struct QiblaTangent {
    double numerator = 0;
    double denominator = 0;
};

QiblaTangent qiblaTangent(double phi, double longitude, double qiblaLatitude,
                          double qiblaLongitude) {
    // Checked turns an overflowing longitude difference into a throw, so every qibla function
    // returns empty.
    const double deltaL = Checked((qiblaLongitude - longitude) * Pi / 180);
    const double phiM = qiblaLatitude * Pi / 180;
    return {std::sin(deltaL), std::sin(phi) * std::cos(deltaL) - std::cos(phi) * std::tan(phiM)};
}

}  // namespace

std::optional<QiblaDirection> QiblaDirectionFrom(double phi, double longitude, double qiblaLatitude,
                                                 double qiblaLongitude) {
    std::optional<QiblaDirection> direction;
    Attempt([&] {
        const QiblaTangent tangent = qiblaTangent(phi, longitude, qiblaLatitude, qiblaLongitude);
        // r is tan q folded into atan's range: numerator 1 over denominator -1 gives r = -1 and
        // -45 degrees.
        const double r = Div(tangent.numerator, tangent.denominator);
        direction = QiblaDirection{std::atan(r) * 180 / Pi, AzimuthPivot(phi, r)};
    });
    return direction;
}

std::optional<double> QiblaCourseFrom(double phi, double longitude, double qiblaLatitude,
                                      double qiblaLongitude) {
    std::optional<double> course;
    Attempt([&] {
        const QiblaTangent tangent = qiblaTangent(phi, longitude, qiblaLatitude, qiblaLongitude);
        // atan2 keeps the quadrant that the quotient loses: 1 over -1 gives 135 degrees, not -45.
        // When both terms are 0, atan2 has no direction, and course stays empty.
        if (tangent.numerator != 0 || tangent.denominator != 0) {
            course = std::atan2(tangent.numerator, tangent.denominator) * 180 / Pi;
        }
    });
    return course;
}

}  // namespace merivane
