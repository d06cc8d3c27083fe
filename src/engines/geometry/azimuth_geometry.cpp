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
        if (std::fabs(u) < 1) {
            t = pivot - ArcSin(u);
        }
    });
    return t;
}

std::optional<QiblaDirection> QiblaDirectionFrom(double phi, double longitude, double qiblaLatitude,
                                                 double qiblaLongitude) {
    std::optional<QiblaDirection> direction;
    Attempt([&] {
        const double deltaL = Checked((qiblaLongitude - longitude) * Pi / 180);
        const double phiM = qiblaLatitude * Pi / 180;
        const double r = Div(std::sin(deltaL),
                             std::sin(phi) * std::cos(deltaL) - std::cos(phi) * std::tan(phiM));
        direction = QiblaDirection{std::atan(r) * 180 / Pi, AzimuthPivot(phi, r)};
    });
    return direction;
}

}  // namespace merivane
