#pragma once
// The arithmetic of the geometry's edges. With pi cut to ten digits a
// quantity that is exactly 0 (a cosine at 90 degrees, the leading
// coefficient of a day line through the zenith) comes out near 1e-15 times
// its terms; such a residue counts as 0. Quadratics keep the digits of a
// root that the textbook formula cancels away, and hour angles are folded
// into one turn before they are projected.

#include <array>
#include <initializer_list>
#include <limits>

#include "geometry/plane_point.h"

namespace merivane {

// A value at most this fraction of the terms it comes from is their
// rounding residue: far above the 1e-15 the rounded pi leaves, far below
// any quantity a dial is built from.
inline constexpr double kResidueFraction = 1e-9;

// Whether x is a rounding residue beside terms of size `scale`:
// |x| <= 1e-9 |scale|.
bool IsResidue(double x, double scale);

// x, or the whole number nearest to it where x lies a residue away from it
// beside `scale` (or beside x itself where that is larger): the 0, the -1 or
// the 16 hours that the rounded pi leaves at -1e-12, -1.0000000002 or
// 15.9999999998.
double WholeWhereResidue(double x, double scale = 1);

// The size of an angle in degrees beside which its residues are judged:
// one radian, the unit in which the rounded pi leaves them.
inline constexpr double kDegreesPerRadian = 57.29577951308232;

// An angle in degrees, or the whole degree it stands for where it lies a
// residue of a radian away from one: the 0, 90 or 60 degrees that the
// rounded pi leaves at -5.9e-9, 89.9999999898 or 59.9999999882.
double WholeDegreesWhereResidue(double degrees);

// A printed number is the end of a chain of angles, each converted with the
// rounded pi (a relative 1.3e-10) and some passed through a tangent: where
// the exact value is whole, the printed one lies up to a few 1e-9 of its
// size away from it. This fraction holds them all, and is still far below
// the last digit any table prints.
inline constexpr double kPrintedResidueFraction = 1e-8;

// x cut to `decimals` decimals toward minus infinity (Truncate), but a value
// that stands for an exact one prints as it: a whole number, 0 included,
// within kPrintedResidueFraction of |x|, or of `scale`, the size of the
// terms x is formed from, where that is larger and its residue within a
// hundredth of the last printed digit; a short decimal of up to three
// significant digits and no more than `decimals` decimals (a chosen line's
// .7, a crossing at -1.2 or 1.25) within that fraction of |x| for
// three digits, ten times it for each digit fewer, and a thousandth of the
// last printed digit. The residue the rounded pi leaves below it would
// otherwise cut to -.0001, -1.0001, 1.99999 or .6999; every other value is
// cut as it stands. A value at infinity, or one that is not a number, comes
// back as it is.
double Cut(double x, int decimals, double scale = 1);

// The size of the terms a point's coordinates are formed from, beside which
// Cut judges their residue: its distance from the foot, or the unit where it
// lies nearer (1 where it is not finite). A point found in a frame turned by
// an angle of the rounded pi, or on a line through a centre found so, lies
// off its exact place by that angle's residue times its distance: a
// coordinate that is exactly 0 comes out at a residue of the other's size.
double PointScale(PlanePoint p);

// The cosine of an angle, exactly 0 where it is a residue of its unit size:
// at a typed 90 degrees, whose cosine the rounded pi leaves at -2.05e-10.
double CosOrZero(double angle);

// The sine of an angle, exactly 0 where it is a residue of its unit size: at
// a typed 180 degrees, whose sine the rounded pi leaves at -4.1e-10.
double SinOrZero(double angle);

// The tangent of an angle, kAtInfinity where its cosine is a residue of its
// unit size: at a typed 90 degrees, whose tangent the rounded pi leaves at
// -4.9e9.
double TanOrInfinity(double angle);

// The terms added in the order given, or exactly 0 where the sum is a
// residue of the largest of them.
double SumOrZero(std::initializer_list<double> terms);

// A value at infinity: the crossing of two lines that run parallel, or a
// length to such a crossing. The reports print it as "inf"; no drawing or
// file ever receives it.
inline constexpr double kAtInfinity = std::numeric_limits<double>::infinity();

// numerator / denominator, or kAtInfinity where the denominator is a
// residue beside `scale`, the size of the terms it is formed from (1 for a
// sine or cosine): the zero that makes two lines parallel, which the
// rounded pi leaves at about 1e-10. Throws RunTimeError where a quotient
// that exists overflows.
double QuotientOrInfinity(double numerator, double denominator, double scale = 1);

// Which root of a quadratic comes first.
enum class RootOrder {
    MinusRootFirst,  // (-qb - sqrt(disc)) / (2 qa), then (-qb + sqrt(disc)) / (2 qa)
    PlusRootFirst,   // (-qb + sqrt(disc)) / (2 qa), then (-qb - sqrt(disc)) / (2 qa)
};

// None, one or two real roots, in the order asked for.
struct Roots {
    int count = 0;
    std::array<double, 2> value{};
    // qb^2 - 4 qa qc, negative when the line misses the conic (0 where the
    // coefficients are not finite).
    double discriminant = 0;
};

// The real roots of qa u^2 + qb u + qc = 0:
// - qa != 0: two roots (equal when the discriminant is 0), none when it is
//   negative. The root in which -qb and the square root cancel is taken as
//   qc / q, q = -(qb + sign(qb) sqrt(disc)) / 2, wherever the textbook form
//   would lose more than a millionth of it, so a nearly linear equation keeps
//   its finite root;
// - qa = 0: the line meets the conic once, the one root -qc / qb; none when
//   qb is 0 too. A caller whose qa is a residue passes it as 0 (SumOrZero).
// A root that is not finite, or a discriminant that overflows, counts as no
// root: no caller may draw or print it.
Roots SolveQuadratic(double qa, double qb, double qc, RootOrder order);

// An angle folded into (-pi, pi] (radians, the program's pi): an hour angle
// shifted by a longitude difference past half a turn is the sun of that
// hour and not one turn away; a wall's declination of 200 degrees is the
// wall of -160. An angle within the range is kept to its last bit.
double FoldAngle(double t);

// The same in degrees: into (-180, 180].
double FoldAngleDegrees(double H);

// A wall's declination (degrees from the south, west positive) within half a
// turn: beyond +-180 it is the same wall at D -+ 360 (a typed 200 is the wall
// of -160, facing north-north-east); +-180 itself, a wall facing north, is
// kept with the sign it was typed with, which its routines read.
double WallDeclinationDegrees(double D);

}  // namespace merivane
