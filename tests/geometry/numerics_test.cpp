#include "geometry/numerics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/constants.h"

namespace merivane {
namespace {

TEST(Residue, ZeroOnlyBesideTermsAMillionMillionTimesLarger) {
    struct Case {
        const char* name;
        double x, scale;
        bool residue;
    };
    const Case kCases[] = {
        {"cosine of the program's 90 degrees", std::cos(90 * Pi / 180), 1, true},
        {"sine of the program's 180 degrees", std::sin(180 * Pi / 180), 1, true},
        {"exact zero", 0, 0, true},
        {"a thousandth of a degree", std::cos(89.999 * Pi / 180), 1, false},
        {"small beside small terms", 1e-12, 1e-6, false},
        {"negative residue", -1e-15, 2, true},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(IsResidue(c.x, c.scale), c.residue) << c.name;
    }
    // A day line through the zenith: sin^2 SH - K cos^2 SH with SH = 90 - phi
    // and K = 1 / tan^2 phi, phi = 23.445 degrees.
    const double sh = std::asin(std::cos(23.445 * Pi / 180));
    const double K = 1 / std::pow(std::tan(23.445 * Pi / 180), 2);
    const double sin2 = std::sin(sh) * std::sin(sh), cos2 = K * std::cos(sh) * std::cos(sh);
    EXPECT_NE(sin2 - cos2, 0.0);
    EXPECT_EQ(SumOrZero({sin2, -cos2}), 0.0);
    EXPECT_EQ(SumOrZero({1.5, -0.25, 0.125}), 1.375);
}

struct QuadraticCase {
    const char* name;
    double qa, qb, qc;
    RootOrder order;
    int count;
    double first, second;
};

TEST(SolveQuadratic, NoneOneOrTwoRootsInTheOrderAskedFor) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    const QuadraticCase kCases[] = {
        // (u - 1)(u - 3), and -(u - 1)(u - 3): the order follows the sign of sqrt.
        {"minus first", 1, -4, 3, RootOrder::MinusRootFirst, 2, 1, 3},
        {"plus first", 1, -4, 3, RootOrder::PlusRootFirst, 2, 3, 1},
        {"negative qa", -1, 4, -3, RootOrder::MinusRootFirst, 2, 3, 1},
        {"touching", 1, -2, 1, RootOrder::MinusRootFirst, 2, 1, 1},
        {"missing", 1, 0, 1, RootOrder::MinusRootFirst, 0, 0, 0},
        {"linear", 0, 2, -3, RootOrder::MinusRootFirst, 1, 1.5, 0},
        {"no equation", 0, 0, 5, RootOrder::MinusRootFirst, 0, 0, 0},
        {"infinite coefficient", inf, 1, 1, RootOrder::MinusRootFirst, 0, 0, 0},
        {"overflowing root", 1e-300, 1e300, -1, RootOrder::PlusRootFirst, 0, 0, 0},
        // 6e-15 u^2 + u + 0.15 = 0, nearly linear: the finite root keeps its
        // digits (the textbook form gives -0.1443...), the other lies near
        // -1.7e14. Both signs of qb.
        {"nearly linear", 6e-15, 1, 0.15, RootOrder::MinusRootFirst, 2, -1.0 / 6e-15 + 0.15,
         -0.15000000000000013},
        {"nearly linear, qb negative", 6e-15, -1, 0.15, RootOrder::PlusRootFirst, 2,
         1.0 / 6e-15 - 0.15, 0.15000000000000013},
        // A root a hundred million times smaller than the other: (u - 1e-8)(u - 1).
        {"far apart", 1, -(1 + 1e-8), 1e-8, RootOrder::MinusRootFirst, 2, 1e-8, 1},
    };
    for (const QuadraticCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const Roots roots = SolveQuadratic(c.qa, c.qb, c.qc, c.order);
        ASSERT_EQ(roots.count, c.count);
        if (c.count >= 1) {
            EXPECT_DOUBLE_EQ(roots.value[0], c.first);
        }
        if (c.count == 2) {
            EXPECT_DOUBLE_EQ(roots.value[1], c.second);
        }
    }
}

TEST(FoldAngle, IntoOneTurnKeepingAnglesWithinIt) {
    struct Case {
        double in, out;  // degrees
    };
    const Case kCases[] = {
        {0, 0},      {179.5, 179.5}, {180, 180}, {-180, 180}, {190, -170},
        {-195, 165}, {540, 180},     {-350, 10}, {725, 5},
    };
    for (const Case& c : kCases) {
        EXPECT_DOUBLE_EQ(FoldAngleDegrees(c.in), c.out) << c.in;
        EXPECT_NEAR(FoldAngle(c.in * Pi / 180), c.out * Pi / 180, 1e-12) << c.in;
    }
    // Within the turn the angle is returned to its last bit.
    for (const double t : {0.1, -3.0, Pi, 1e-300}) {
        EXPECT_EQ(FoldAngle(t), t);
    }
    EXPECT_EQ(FoldAngle(-Pi), Pi);
}

// A wall typed past half a turn is the same wall within it; a wall facing
// north keeps the sign it was typed with, and any other keeps its last bit.
TEST(WallDeclinationDegrees, BringsAWallTypedPastHalfATurnWithinIt) {
    struct Case {
        double typed, wall;  // degrees
    };
    const Case kCases[] = {
        {200, -160},  {-200, 160},      {190, -170}, {-170, -170}, {180, 180},
        {-180, -180}, {-20.25, -20.25}, {540, 180},  {-370, -10},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(WallDeclinationDegrees(c.typed), c.wall) << c.typed;
    }
}

// A printed value that stands for an exact one prints as it, whole or of the
// printed decimals, from whichever side the rounded pi leaves it; a value
// whose own digits lie near the next printed digit is cut as it stands.
TEST(Cut, AnExactValuePrintsAsItAndAnyOtherIsCut) {
    struct Case {
        const char* name;
        double x;
        int decimals;
        double scale, cut;
    };
    const Case kCases[] = {
        {"a chosen line's .7 a residue below", 0.7 * (1 - 6e-10), 4, 1, 0.7},
        {"a crossing at -1.2 a residue beyond", -1.2 * (1 + 3e-9), 4, 1, -1.2},
        {"-.5 after a half-turn correction", -0.5 * (1 + 1.8e-9), 4, 1, -0.5},
        {"a whole number a residue below", 2 - 2e-9, 5, 1, 2},
        {"a residue of 0 beside a larger scale", -3e-9, 4, 1, 0},
        {"a typed 1.25 a residue below", 1.25 * (1 - 1e-9), 4, 1, 1.25},
        {"a value just short of its next digit", 0.69995, 4, 1, 0.6999},
        {"a value of the sky's digits a residue short of its next", 18.1479 - 5e-9, 4, 1, 18.1478},
        {"a negative value of five decimals", -1.2345678, 5, 1, -1.23457},
        {"a large value's last digit is its own", 5000.00009, 4, 1, 5000},
        {"a large value a hundredth of its last digit short", 60649.942299, 4, 1, 60649.9422},
        // The fewer digits an exact value has, the wider its residue: a
        // crossing at .7 or -.1 from a centre two orthostyles off lies
        // 1.4e-8 of it away, no more than a thousandth of the last digit.
        {"a crossing's .7 a residue below", 0.69999999024469717, 4, 1, 0.7},
        {"-.1 a residue beyond", -0.1000000081, 4, 1, -0.1},
        {"2 a residue below", 2 - 5e-8, 4, 1, 2},
        {"three digits of the sky a residue below the next", 0.0835 - 5e-9, 4, 1, 0.0834},
        {".7 a thousandth of the last digit and more below", 0.7 - 2e-7, 4, 1, 0.6999},
        {"the noon line's 0 beside a centre 57 orthostyles off", -2.4315297409427042e-08, 4,
         57.289961630759144, 0},
        {"a value of the sky's digits just below 0", -4.4516815925159473e-08, 4, 1, -0.0001},
        // A crossing at a grazing angle, whose hour line's residue is
        // carried 200 times along the chosen line; terms whose residue would
        // reach a hundredth of the last digit leave the value as it stands.
        {"-2 at a grazing angle", -2.0000000763702581, 4, 201, -2},
        {"2 at a grazing angle", 1.9999998884029118, 4, 201, 2},
        {"a value beside terms whose residue reaches the digits", -3e-6, 4, 1e4, -0.0001},
    };
    for (const Case& c : kCases) {
        EXPECT_DOUBLE_EQ(Cut(c.x, c.decimals, c.scale), c.cut) << c.name;
    }
}

// A value at infinity (a crossing of lines that run parallel, the horizon of
// a plane entered level) or one that is not a number has no digits to cut:
// it comes back as it is, at any number of decimals and beside any scale.
TEST(Cut, AValueThatIsNotFiniteComesBackAsItIs) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const int decimals : {4, 5}) {
        for (const double scale : {1.0, kDegreesPerRadian}) {
            SCOPED_TRACE(::testing::Message() << decimals << " decimals, scale " << scale);
            EXPECT_EQ(Cut(inf, decimals, scale), inf);
            EXPECT_EQ(Cut(-inf, decimals, scale), -inf);
            EXPECT_TRUE(std::isnan(Cut(std::numeric_limits<double>::quiet_NaN(), decimals, scale)));
        }
    }
}

}  // namespace
}  // namespace merivane
