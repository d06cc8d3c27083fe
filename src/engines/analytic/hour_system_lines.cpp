#include "engines/analytic/hour_system_lines.h"

#include <cmath>
#include <vector>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "engines/analytic/angoli_fondamentali.h"
#include "engines/analytic/hour_line.h"
#include "engines/analytic/sampling.h"
#include "engines/analytic/wall_canvas.h"
#include "geometry/sun_geometry.h"
#include "runtime/angle_helpers.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

// A shadow point lies on a line when it misses it by less than this part of
// the lengths on the wall (the orthostyle, the point's own coordinates): far
// above the rounding of the program's pi, far below the gap between the two
// tangents. The hour point's distance k does not enter: near infinity (a
// wall facing east or west) it would let both tangents hold.
constexpr double kOnLine = 1e-6;

// The hour points, degrees of hour angle from the substyle's: a line of the
// system through each.
constexpr double kLastHourPoint = 90;
constexpr double kHourPointStep = 15;
constexpr double kHourPoints = 2 * kLastHourPoint / kHourPointStep + 1;

// The declination of two dates, +-d, on which the sun rises and sets at the
// first latitude: the solstices where it does, else dates nearer the equinox.
double DateDeclination(double firstLatitude) {
    const double solstice = 23.445 * Pi / 180;
    if (SemiDiurnalArc(firstLatitude, solstice)) {
        return solstice;
    }
    return std::atan(0.5 / std::fabs(std::tan(firstLatitude)));
}

// The tip's shadows, in the substyle frame, at the system's hour of the hour
// point of t degrees, on the two dates.
std::vector<SubstylePoint> OwnHourShadows(HourSystem system, const SubstyleFrame& frame,
                                          const HourSystemDial& dial, double tDegrees) {
    const double hour = system == HourSystem::Italic ? 18 + tDegrees / 15 : 6 + tDegrees / 15;
    const RealSky& sky = dial.sky;
    const double date = DateDeclination(sky.latitude);
    std::vector<SubstylePoint> shadows;
    for (const double delta : {date, -date}) {
        const std::optional<double> H0 = SemiDiurnalArc(sky.latitude, delta);
        if (!H0) {
            continue;
        }
        const double atPlace = system == HourSystem::Italic ? ItalicHourAngle(hour, *H0)
                                                            : BabylonianHourAngle(hour, *H0);
        Attempt([&] {
            const TipShadow shadow =
                ShadowOfTip(dial.wall, sky.drawnDeclination(delta), sky.drawnHourAngle(atPlace));
            shadows.push_back(frame.fromWall(shadow.point));
        });
    }
    return shadows;
}

// Whether the line s = m (w - k) holds every point.
bool Holds(double m, double k, double style, const std::vector<SubstylePoint>& points) {
    for (const SubstylePoint& p : points) {
        const double miss = std::fabs(p.s - m * (p.w - k)) / std::sqrt(1 + m * m);
        const double scale = style + std::fabs(p.s) + std::fabs(p.w);
        if (!(miss <= kOnLine * scale)) {
            return false;
        }
    }
    return true;
}

void DrawTouchingConic(const RunContext& run, const SubstyleFrame& frame, const DayConic& c,
                       std::optional<double> step) {
    ForEachBoundedStep(-0.5, 0.5, step, [&](double w) {
        if (c.L == 0) {  // the parabola: one s for each w
            Attempt([&] { DotOnWall(run, frame.toWall({Div(-c.P - c.R * w * w, c.Q), w}), 5); });
            return;
        }
        const double disc = c.Q * c.Q / 4 - c.P - c.R * w * w;
        if (!(disc >= 0)) {
            return;
        }
        DotOnWall(run, frame.toWall({-c.Q / 2 + std::sqrt(disc), w}), 5);
        DotOnWall(run, frame.toWall({-c.Q / 2 - std::sqrt(disc), w}), 10);
    });
}

void DrawHourSystem(const RunContext& run, HourSystem system) {
    DatiQuadrante& d = run.dati;
    if (d.LatitudineIniziale == 0) {
        return;
    }
    // The hours count from the real place's sunrise and sunset: the latitude
    // of the dial as first entered.
    std::optional<double> phi0;
    Attempt([&] { phi0 = ArcSin(std::sin(d.LatitudineIniziale)); });
    const AnalyticWall wall = WallOfRun(d);
    std::optional<SubstyleFrame> frame;
    Attempt([&] { frame.emplace(wall); });
    std::optional<DayConic> touching;
    if (phi0 && frame) {
        Attempt(
            [&] { touching = TouchingConicOfK(wall, Checked(std::tan(*phi0) * std::tan(*phi0))); });
    }
    if (!touching) {
        return;
    }
    // The conic's dots and the lines' dots are one family: the steps widen
    // together where it would store too many.
    const std::vector<std::optional<double>> steps = FamilySteps({
        {-0.5, 0.5, d.Densita / 100, 2},       // the conic: two dots at each w
        {-1, 1, d.Densita / 10, kHourPoints},  // a dot of each line
    });
    DrawTouchingConic(run, *frame, *touching, steps[0]);

    const HourSystemDial dial{ShadowWallOfRun(d), run.sky()};
    ForEachStep(-kLastHourPoint, kLastHourPoint, kHourPointStep, [&](double t) {
        double k = 0;
        if (!Attempt([&] {
                const double T =
                    wall.angles.substyleHourAngle + d.DifferenzaLongitudine + t * Pi / 180;
                k = HourLineOf(wall, T).k;
            })) {
            return;
        }
        const std::optional<double> m =
            OwnSystemSlope(system, TangentsFrom(*touching, k), *frame, dial, t, k);
        if (!m) {
            return;
        }
        ForEachBoundedStep(-1, 1, steps[1], [&](double w) {
            DotOnWall(run, frame->toWall({*m * (w - k), w}), 15);
        });
    });
}

}  // namespace

TangentSlopes TangentsFrom(const DayConic& c, double k) {
    const double L = c.L, R = c.R, P = c.P, Q = c.Q;
    TangentSlopes slopes;
    Attempt([&] {
        const double S = Sqr(Checked(R * R * Q * Q * k * k + R * P * Q * Q - 4 * L * R * P * P -
                                     4 * L * R * R * P * k * k));
        const double divisor = Q * Q - 4 * L * P - 4 * L * R * k * k;
        slopes.minus = Div(-2 * R * Q * k - 2 * S, divisor);
        slopes.plus = Div(-2 * R * Q * k + 2 * S, divisor);
    });
    return slopes;
}

std::optional<double> OwnSystemSlope(HourSystem system, const TangentSlopes& slopes,
                                     const SubstyleFrame& frame, const HourSystemDial& dial,
                                     double t, double k) {
    const bool italic = system == HourSystem::Italic;
    const std::optional<double>& usual = italic ? slopes.minus : slopes.plus;
    const std::optional<double>& other = italic ? slopes.plus : slopes.minus;
    if (!usual || !other) {
        return usual;
    }
    const std::vector<SubstylePoint> shadows = OwnHourShadows(system, frame, dial, t);
    if (shadows.empty()) {
        return usual;
    }
    const double a = dial.wall.style;
    return !Holds(*usual, k, a, shadows) && Holds(*other, k, a, shadows) ? other : usual;
}

void OreItalicheAnalitica(const RunContext& run) {
    DrawHourSystem(run, HourSystem::Italic);
}

void OreBabilonicheAnalitica(const RunContext& run) {
    DrawHourSystem(run, HourSystem::Babylonian);
}

}  // namespace merivane
