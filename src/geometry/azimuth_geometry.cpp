#include "geometry/azimuth_geometry.h"

#include <cmath>

#include "runtime/angle_helpers.h"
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
        if (std::fabs(u) < 1) {
            t = pivot - ArcSin(u);
        }
    });
    return t;
}

std::optional<double> HourAngleAtAzimuthOnEquator(double tanAzimuth, double delta) {
    std::optional<double> t;
    Attempt([&] {
        const double u = Checked(std::tan(delta) * tanAzimuth);
        if (std::fabs(u) < 1) {
            t = -ArcSin(u);
        }
    });
    return t;
}

namespace {

// Below this sine of the distance the place is the Qibla place itself (or
// its antipode), where no course leads: far below a millimetre on the Earth,
// far above the rounding of the terms.
constexpr double kSamePlaceSine = 1e-12;

// tan q as the quotient of two terms: the sine of the longitude difference
// over sin(phi) cos(dL) - cos(phi) tan(phiQ). Throws RunTimeError where a
// value overflows.
struct QiblaTangent {
    double numerator = 0;
    double denominator = 0;
};

QiblaTangent qiblaTangent(double phi, double longitude, double qiblaLatitude,
                          double qiblaLongitude) {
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
        const double r = Div(tangent.numerator, tangent.denominator);
        direction = QiblaDirection{std::atan(r) * 180 / Pi, AzimuthPivot(phi, r)};
    });
    return direction;
}

std::optional<double> QiblaCourseFrom(double phi, double longitude, double qiblaLatitude,
                                      double qiblaLongitude) {
    std::optional<double> course;
    Attempt([&] {
        const double deltaL = Checked((qiblaLongitude - longitude) * Pi / 180);
        const double phiM = qiblaLatitude * Pi / 180;
        // The course's components towards the west and the south, each the
        // sine of the distance to the Qibla place times the cosine of the
        // course's angle from that axis.
        const double west = std::sin(deltaL) * std::cos(phiM);
        const double south =
            std::sin(phi) * std::cos(phiM) * std::cos(deltaL) - std::cos(phi) * std::sin(phiM);
        if (std::hypot(west, south) >= kSamePlaceSine) {
            course = std::atan2(west, south) * 180 / Pi;
        }
    });
    return course;
}

}  // namespace merivane
