#include "locations/stella.h"

#include <array>
#include <cmath>

#include "app/run_context.h"
#include "geometry/plane_point.h"
#include "plot/da_zoza.h"
#include "runtime/constants.h"
#include "runtime/palette.h"

namespace merivane {

namespace {

// The inner corners' distance from the centre, as a share of the points':
// about (3 - sqrt 5) / 2, which puts every edge on the line joining two
// points two steps apart, as a pentagram's edges lie.
constexpr double kInnerRatio = 0.381966;

PlanePoint OnCircle(double x, double y, double radius, double degrees) {
    const double a = degrees * Pi / 180;
    return {x + radius * std::cos(a), y + radius * std::sin(a)};
}

}  // namespace

void Stella(const RunContext& run, double x, double y, double r, int colour) {
    const Rgb c = QBColor(colour);
    // Points P0..P4 at 0, 72, ... degrees; inner corners Q0..Q4 at 36, 108, ...
    std::array<PlanePoint, 5> outer, inner;
    for (int k = 0; k < 5; ++k) {
        outer[k] = k == 0 ? PlanePoint{x + r, y} : OnCircle(x, y, r, 72.0 * k);
        inner[k] = OnCircle(x, y, kInnerRatio * r, 36 + 72.0 * k);
    }
    // Round the outline from P1: P1-Q1-P2-Q2-...-P4-Q4-P0-Q0-P1.
    daZoza& plot = run.plot;
    for (int k = 0; k < 5; ++k) {
        const PlanePoint& point = outer[(k + 1) % 5];
        const PlanePoint& corner = inner[(k + 1) % 5];
        const PlanePoint& next = outer[(k + 2) % 5];
        plot.xLine(point.X, -point.Y, corner.X, -corner.Y, c);
        plot.xLine(corner.X, -corner.Y, next.X, -next.Y, c);
    }
}

}  // namespace merivane
