#include "geometry/numerics.h"

#include <algorithm>
#include <cmath>

#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_text.h"

namespace merivane {

namespace {

// Beyond this loss (the magnitudes added over the magnitude of their sum)
// the textbook root keeps fewer than ten of its sixteen digits, and the
// stable form takes over; below it both forms agree to the last digits.
constexpr double kMostCancellation = 1e6;

// The exact values a table stands for besides whole numbers are short
// decimals: the chosen lines and crossings as typed (.7, -1.25), halved or
// doubled by the sines and tangents of the whole hours (-1.2, .35). A value
// of more significant digits comes from the sky's irrational ratios, and a
// residue-sized step from one is its own last digit, not the rounded pi's.
constexpr int kExactSignificantDigits = 3;

// The most a residue may be of the last printed digit: beyond it the value's
// own digits, not the rounded pi, decide the cut.
constexpr double kPrintedDigitResidue = 1e-3;

// The most the residue of a whole number's terms may be of the last printed
// digit: a crossing at a grazing angle carries its hour line's residue a
// hundred times along the chosen line, 1.1e-7 past a whole number at four
// decimals. Terms so large that their residue reaches further leave the
// value the rounded pi's own, cut as it stands.
constexpr double kTermsResidueOfDigit = 1e-2;

// The significant digits of a value of at most `decimals` decimals: 1 for
// .7 or 2, 3 for -1.25.
int SignificantDigits(double value, int decimals) {
    long long units = std::llround(std::fabs(value) * std::pow(10.0, decimals));
    while (units != 0 && units % 10 == 0) {
        units /= 10;
    }
    int digits = 0;
    for (; units != 0; units /= 10) {
        ++digits;
    }
    return digits;
}

// A half turn's remainder of x by `turn`, into (-turn / 2, turn / 2]. The
// remainder is exact, so an angle already in that range is kept to its
// last bit.
double Fold(double x, double turn) {
    const double folded = std::remainder(x, turn);
    return folded <= -turn / 2 ? folded + turn : folded;
}

}  // namespace

bool IsResidue(double x, double scale) {
    return std::fabs(x) <= kResidueFraction * std::fabs(scale);
}

double WholeWhereResidue(double x, double scale) {
    const double whole = std::round(x);
    return IsResidue(x - whole, std::max(std::fabs(x), std::fabs(scale))) ? whole : x;
}

double WholeDegreesWhereResidue(double degrees) {
    return WholeWhereResidue(degrees, kDegreesPerRadian);
}

double Cut(double x, int decimals, double scale) {
    if (!std::isfinite(x)) {
        return x;
    }
    const double whole = std::round(x);
    const double lastDigit = std::pow(10.0, -decimals);
    // Beside x itself, or beside the terms it is formed from.
    const double wholeResidue = std::max(
        kPrintedResidueFraction * std::fabs(x),
        std::min(kPrintedResidueFraction * std::fabs(scale), kTermsResidueOfDigit * lastDigit));
    if (std::fabs(x - whole) <= wholeResidue) {
        return Truncate(whole, decimals);
    }
    // The short decimal nearest to x, of at most kExactSignificantDigits
    // and no more decimals than are printed.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    const int shortDecimals = std::min(decimals, kExactSignificantDigits - 1 - magnitude);
    if (shortDecimals >= 0) {
        const double exact = RoundHalfEven(x, shortDecimals);
        // The fewer digits an exact value has, the farther apart such values
        // lie, and the wider the residue that can be taken for one without
        // reaching a value of the sky's own digits: ten times as wide for
        // each digit fewer (.7 beside -1.25). 0 is a whole number, judged
        // above beside its terms.
        const double fraction =
            kPrintedResidueFraction *
            std::pow(10.0, kExactSignificantDigits - SignificantDigits(exact, shortDecimals));
        const double residue = std::min(fraction * std::fabs(x), kPrintedDigitResidue * lastDigit);
        if (exact != 0 && std::fabs(x - exact) <= residue) {
            return exact;
        }
    }
    return Truncate(x, decimals);
}

double PointScale(PlanePoint p) {
    const double distance = std::hypot(p.X, p.Y);
    return std::isfinite(distance) ? std::max(distance, 1.0) : 1.0;
}

double CosOrZero(double angle) {
    const double c = std::cos(angle);
    return IsResidue(c, 1) ? 0.0 : c;
}

double SinOrZero(double angle) {
    const double s = std::sin(angle);
    return IsResidue(s, 1) ? 0.0 : s;
}

double TanOrInfinity(double angle) {
    return QuotientOrInfinity(std::sin(angle), std::cos(angle));
}

double SumOrZero(std::initializer_list<double> terms) {
    double sum = 0, largest = 0;
    for (const double term : terms) {
        sum += term;
        largest = std::max(largest, std::fabs(term));
    }
    return IsResidue(sum, largest) ? 0.0 : sum;
}

double QuotientOrInfinity(double numerator, double denominator, double scale) {
    return IsResidue(denominator, scale) ? kAtInfinity : Checked(numerator / denominator);
}

Roots SolveQuadratic(double qa, double qb, double qc, RootOrder order) {
    Roots roots;
    if (!std::isfinite(qa) || !std::isfinite(qb) || !std::isfinite(qc)) {
        return roots;
    }
    roots.discriminant = qb * qb - 4 * qa * qc;
    if (qa == 0) {
        if (qb != 0 && std::isfinite(-qc / qb)) {
            roots.count = 1;
            roots.value[0] = -qc / qb;
        }
        return roots;
    }
    const double disc = roots.discriminant;
    if (!(disc >= 0) || !std::isfinite(disc)) {
        return roots;
    }
    const double root = std::sqrt(disc);
    double minus = (-qb - root) / (2 * qa);
    double plus = (-qb + root) / (2 * qa);
    // The root whose numerator subtracts two magnitudes: -qb + root when qb
    // is positive, -qb - root when it is negative.
    const double added = std::fabs(qb) + root;
    const double cancelled = std::fabs(std::fabs(qb) - root);
    if (added > kMostCancellation * cancelled) {
        const double q = -(qb + std::copysign(root, qb)) / 2;
        (qb >= 0 ? plus : minus) = qc / q;
    }
    if (!std::isfinite(minus) || !std::isfinite(plus)) {
        return roots;
    }
    roots.count = 2;
    roots.value =
        order == RootOrder::MinusRootFirst ? std::array{minus, plus} : std::array{plus, minus};
    return roots;
}

double FoldAngle(double t) {
    return Fold(t, TwoPi);
}

double FoldAngleDegrees(double H) {
    return Fold(H, 360);
}

double WallDeclinationDegrees(double D) {
    return std::fabs(D) > 180 ? FoldAngleDegrees(D) : D;
}

}  // namespace merivane
