#pragma once
// The centre of the vertical dial, where the polar style through the tip
// meets the wall: -a tan D to the side and a tan(latitude) / cos D above the
// foot of the orthostyle.

#include <optional>

#include "geometry/plane_point.h"

namespace merivane {

// The centre in the typed unit from the substyle angle S and the style
// height epsilon (radians): (-a sin S / tan epsilon, a cos S / tan epsilon).
// Empty where a coordinate cannot be computed.
std::optional<PlanePoint> CentreFromStyle(double S, double epsilon, double a);

}  // namespace merivane
