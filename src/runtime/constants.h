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

}  // namespace merivane
