#pragma once
// Distances on the dial plane (metres), for tests that look for a point of
// the sky model on a drawn line.

#include <algorithm>
#include <cmath>

#include "geometry/plane_point.h"

namespace merivane::testing {

inline double Distance(PlanePoint a, PlanePoint b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

// The distance from p to the segment from a to b.
inline double DistanceToSegment(PlanePoint p, PlanePoint a, PlanePoint b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    const double u =
        length2 == 0 ? 0 : std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2, 0.0, 1.0);
    return Distance(p, {a.X + u * dx, a.Y + u * dy});
}

}  // namespace merivane::testing
