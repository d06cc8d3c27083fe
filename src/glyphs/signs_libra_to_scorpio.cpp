// The six signs drawn with lines and true arcs of the canvas: Libra, Gemini,
// Taurus, Aquarius, Sagittarius and Scorpio. Each goes on after a run-time
// error. Arc angles are glyph angles (radians from +u towards +v); an arc
// runs counter-clockwise from its start to its end.

#include <cmath>

#include "glyphs/zodiac_sign.h"
#include "glyphs/zodiac_signs.h"
#include "runtime/constants.h"

namespace merivane {

namespace {

constexpr double kThreeHalfPi = HalfPi + Pi;

// Libra: an upper bar rising in its middle into an arched hump, and a plain
// lower bar, both in outline.
SignDescription Libra() {
    // The outer hump leaves out this much to either side of straight down,
    // which ends it on the bar's top edge at u = +-13.85640646.
    constexpr double gap = DegreesToRadians(81.7867893);
    return SignDescription{SignErrors::SkipStatement,
                           0,
                           {
                               SignArc{{0, 3}, 14, 3, kThreeHalfPi + gap, kThreeHalfPi - gap},
                               SignArc{{0, 3}, 8, 3, 0, Pi},
                               SignLine{{-28, 1}, {-13.85640646, 1}, 12},
                               SignLine{{28, 1}, {13.85640646, 1}, 12},
                               SignLine{{-28, -5}, {-8, -5}, 12},
                               SignLine{{28, -5}, {8, -5}, 12},
                               SignLine{{-8, 3}, {-8, -5}, 11},
                               SignLine{{8, 3}, {8, -5}, 11},
                               SignLine{{-28, -11}, {28, -11}, 12},
                               SignLine{{-28, -17}, {28, -17}, 12},
                               SignLine{{-28, 1}, {-28, -5}, 12},
                               SignLine{{28, 1}, {28, -5}, 12},
                               SignLine{{-28, -11}, {-28, -17}, 12},
                               SignLine{{28, -11}, {28, -17}, 12},
                           }};
}

// Gemini: two bars bounded by arcs that sag towards the middle, joined by
// two pillars.
SignDescription Gemini() {
    constexpr double outerReach = DegreesToRadians(31.8907918);  // ends on the corners (+-28, +-28)
    constexpr double innerReach = DegreesToRadians(17.56118);
    // The ordinate at which a pillar at u meets the upper bar's inner edge,
    // the circle of radius 92.9 about (0, 109.9); the lower bar's is its
    // mirror.
    const auto pillarTop = [](double u) { return 109.9 - std::sqrt(92.9 * 92.9 - u * u); };
    return SignDescription{
        SignErrors::SkipStatement,
        0,
        {
            SignArc{{0, 73}, 53, 12, kThreeHalfPi - outerReach, kThreeHalfPi + outerReach},
            SignArc{{0, 109.9}, 92.9, 12, kThreeHalfPi - innerReach, kThreeHalfPi + innerReach},
            SignArc{{0, -109.9}, 92.9, 12, HalfPi - innerReach, HalfPi + innerReach},
            SignArc{{0, -73}, 53, 12, HalfPi - outerReach, HalfPi + outerReach},
            SignLine{{3, pillarTop(3)}, {3, -pillarTop(3)}, 3},
            SignLine{{9, pillarTop(9)}, {9, -pillarTop(9)}, 3},
            SignLine{{-3, pillarTop(3)}, {-3, -pillarTop(3)}, 3},
            SignLine{{-9, pillarTop(9)}, {-9, -pillarTop(9)}, 3},
            SignLine{{-28, 28}, {-28, 21.32003613}, 12},
            SignLine{{28, 28}, {28, 21.32003613}, 12},
            SignLine{{-28, -28}, {-28, -21.32003613}, 12},
            SignLine{{28, -28}, {28, -21.32003613}, 12},
        }};
}

// Taurus: a ring open over the top, with a crescent of horns set on it.
SignDescription Taurus() {
    constexpr double opening = DegreesToRadians(35.0043714);  // either side of straight up
    constexpr double hornFoot = DegreesToRadians(23.46);
    constexpr double hornTip = DegreesToRadians(76.31445321);
    constexpr double outerHorns = DegreesToRadians(59.48976259);
    return SignDescription{
        SignErrors::SkipStatement,
        0,
        {
            SignArc{{0, -8}, 20, 12, HalfPi + opening, HalfPi - opening},
            SignCircle{{0, -8}, 14, 12},
            SignArc{
                {0, 34.8181818}, 28.8181818, 11, kThreeHalfPi - hornTip, kThreeHalfPi - hornFoot},
            SignArc{
                {0, 34.8181818}, 28.8181818, 11, kThreeHalfPi + hornFoot, kThreeHalfPi + hornTip},
            SignArc{{0, 44.5}, 32.5, 11, kThreeHalfPi - outerHorns, kThreeHalfPi + outerHorns},
        }};
}

// Aquarius: two wavy bands, each outlined by two wavy lines of three arcs and
// closed at both ends by a short line.
SignDescription Aquarius() {
    constexpr double r = 16.0185185;
    constexpr double reach =
        DegreesToRadians(35.63777777);  // the three arcs of a line meet end to end
    constexpr double third = 18.66666;  // the u of the outer thirds' centres
    const auto bowingDown = [&](double u, double v) {
        return SignArc{{u, v}, r, 11, kThreeHalfPi - reach, kThreeHalfPi + reach};
    };
    const auto bowingUp = [&](double v) {
        return SignArc{{0, v}, r, 11, HalfPi - reach, HalfPi + reach};
    };
    return SignDescription{SignErrors::SkipStatement,
                           0,
                           {
                               bowingDown(-third, 16.0185185),
                               bowingDown(-third, 22.0185185),
                               bowingDown(third, 16.0185185),
                               bowingDown(third, 22.0185185),
                               bowingUp(-10.0185185),
                               bowingUp(-4.0185185),
                               bowingDown(-third, 10.0185185),
                               bowingDown(-third, 4.0185185),
                               bowingDown(third, 10.0185185),
                               bowingDown(third, 4.0185185),
                               bowingUp(-16.0185185),
                               bowingUp(-22.0185185),
                               SignLine{{-28, 9}, {-28, 3}, 12},
                               SignLine{{-28, -9}, {-28, -3}, 12},
                               SignLine{{28, 9}, {28, 3}, 12},
                               SignLine{{28, -9}, {28, -3}, 12},
                           }};
}

// Sagittarius: an arrow pointing along +u, one closed polygon of shaft, head
// and notched tail.
SignDescription Sagittarius() {
    constexpr double shaftEnd = -14.642857;  // where the tail's inner edge meets the shaft
    return SignDescription{SignErrors::SkipStatement,
                           0,
                           {
                               SignLine{{shaftEnd, 3}, {14, 3}, 11},
                               SignLine{{shaftEnd, -3}, {14, -3}, 11},
                               SignLine{{14, 14}, {14, 3}, 11},
                               SignLine{{14, -14}, {14, -3}, 11},
                               SignLine{{14, 14}, {28, 0}, 12},
                               SignLine{{14, -14}, {28, 0}, 12},
                               SignLine{{-28, 14}, {-25, 0}, 12},
                               SignLine{{-28, -14}, {-25, 0}, 12},
                               SignLine{{-17, 14}, {shaftEnd, 3}, 12},
                               SignLine{{-17, -14}, {shaftEnd, -3}, 12},
                               SignLine{{-28, 14}, {-17, 14}, 12},
                               SignLine{{-28, -14}, {-17, -14}, 12},
                           }};
}

// Scorpio: a letter m of three arches and three legs, its third leg running
// on into a U-shaped tail that rises into an arrowhead.
SignDescription Scorpio() {
    const auto arch = [](double u, double r) { return SignArc{{u, 21}, r, 12, 0, Pi}; };
    const auto tail = [](double r) { return SignArc{{18, -18}, r, 3, Pi, TwoPi}; };
    return SignDescription{SignErrors::SkipStatement,
                           0,
                           {
                               arch(-21, 7),
                               arch(-7, 7),
                               arch(7, 7),
                               arch(-24, 4),
                               arch(-10, 4),
                               arch(4, 4),
                               SignLine{{-20, 21}, {-20, -18}, 12},
                               SignLine{{-14, -18}, {-20, -18}, 12},
                               SignLine{{-6, 21}, {-6, -18}, 12},
                               SignLine{{0, -18}, {-6, -18}, 12},
                               SignLine{{8, 21}, {8, -18}, 12},
                               SignLine{{22, 0}, {22, -18}, 6},
                               SignLine{{-14, 21}, {-14, -18}, 12},
                               SignLine{{0, 21}, {0, -18}, 12},
                               SignLine{{14, 21}, {14, -18}, 12},
                               tail(10),
                               tail(4),
                               SignLine{{28, 0}, {28, -18}, 12},
                               SignLine{{18, 0}, {25, 7}, 12},
                               SignLine{{32, 0}, {25, 7}, 12},
                               SignLine{{18, 0}, {22, 0}, 12},
                               SignLine{{32, 0}, {28, 0}, 12},
                           }};
}

}  // namespace

void SegnoBilancia(const RunContext& run, double x, double y, double direction, double /*fourth*/) {
    static const SignDescription sign = Libra();
    DrawZodiacSign(run, x, y, direction, sign);
}

void SegnoGemelli(const RunContext& run, double x, double y, double direction, double /*fourth*/) {
    static const SignDescription sign = Gemini();
    DrawZodiacSign(run, x, y, direction, sign);
}

void SegnoToro(const RunContext& run, double x, double y, double direction, double /*fourth*/) {
    static const SignDescription sign = Taurus();
    DrawZodiacSign(run, x, y, direction, sign);
}

void SegnoAcquario(const RunContext& run, double x, double y, double direction, double /*fourth*/) {
    static const SignDescription sign = Aquarius();
    DrawZodiacSign(run, x, y, direction, sign);
}

void SegnoSagittario(const RunContext& run, double x, double y, double direction,
                     double /*fourth*/) {
    static const SignDescription sign = Sagittarius();
    DrawZodiacSign(run, x, y, direction, sign);
}

void SegnoScorpione(const RunContext& run, double x, double y, double direction,
                    double /*fourth*/) {
    static const SignDescription sign = Scorpio();
    DrawZodiacSign(run, x, y, direction, sign);
}

}  // namespace merivane
