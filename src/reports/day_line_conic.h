#pragma once
// The day lines of a vertical wall as the dial-data reports cut them with
// the horizon and with the vertical line x = 0 through the foot.
//
// The rays of the sun at declination +delta and -delta through the tip of
// the orthostyle form one cone (a ray at -delta is a ray at +delta reversed),
// so the two day lines are one conic. In the substyle frame of the wall, U
// the distance from the substyle and V the distance along it from P (the
// point where the equinoctial line meets it, at Y0 = a tan(epsilon) from the
// foot), it is V^2 + c2 U^2 + c1 V + c0 = 0. With sigma the substyle's angle
// from the vertical, U = x cos(sigma) + y sin(sigma) and
// V = Y0 + y cos(sigma) - x sin(sigma). Lengths in the orthostyle's unit.

#include <optional>

namespace merivane {

// The sun's declination at the solstices, degrees.
inline constexpr double kSolsticeDeclination = 23.445;

struct DayLineConic {
    double c0 = 0, c1 = 0, c2 = 0;
};

// The conic of the day lines +-delta (degrees) on a wall whose polar style
// stands epsilon (radians) above it, orthostyle a. Throws RunTimeError for a
// declination of 0 (the equinoctial line is straight) and for a parabola
// (tan^2 epsilon = 1 / tan^2 delta), which this form cannot hold.
DayLineConic DayLineConicOf(double a, double epsilon, double delta);

// The two points where a line meets the conic, the root with + sqrt first.
// Both are empty when the line misses the conic (negative discriminant) or
// the quadratic degenerates (its square term is 0).
struct ConicCut {
    double discriminant = 0;
    std::optional<double> first, second;
    bool found() const { return first && second; }
};

// Where the horizontal line y = h meets the conic: the abscissas. Throws
// RunTimeError when a coefficient overflows.
ConicCut CutAtOrdinate(const DayLineConic& conic, double sigma, double Y0, double h);

// Where the vertical line x = 0 meets the conic: the ordinates.
ConicCut CutAtAbscissaZero(const DayLineConic& conic, double sigma, double Y0);

}  // namespace merivane
