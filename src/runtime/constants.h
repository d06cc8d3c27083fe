#pragma once
// The circle constants of every angle formula of the program.

namespace merivane {

// Pi cut to ten significant digits, not M_PI: every conversion between degrees and
// radians and every quarter turn uses this value, so tan(HalfPi) is a large finite
// number rather than a failure, and the coordinates that the dials and reports show
// (down to their last printed decimal) depend on exactly these digits.
inline constexpr double Pi = 3.141592654;
inline constexpr double TwoPi = 6.283185308;
inline constexpr double HalfPi = Pi / 2;

// An angle in degrees as radians, and one in radians as degrees, with that pi
// and in this order of operations, which fixes the last bit of every angle.
constexpr double DegreesToRadians(double degrees) {
    return degrees * Pi / 180;
}
constexpr double RadiansToDegrees(double radians) {
    return radians * 180 / Pi;
}

}  // namespace merivane
