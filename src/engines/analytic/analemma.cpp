#include "engines/analytic/analemma.h"

#include <cmath>
#include <functional>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "engines/analytic/angoli_fondamentali.h"
#include "engines/analytic/day_line_conic.h"
#include "engines/analytic/hour_line.h"
#include "engines/analytic/sampling.h"
#include "engines/analytic/wall_canvas.h"
#include "engines/general/analemma.h"
#include "engines/general/zone_correction.h"
#include "geometry/shadow_point.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

// Two days of the sun's mean motion, degrees of mean longitude.
constexpr double kTwoDays = 2 * (360 / 365.2422);

// What every sample of the general case shares.
struct GeneralCase {
    AnalyticWall wall;
    SubstyleFrame frame;
    double b;           // the centre's s: a / (sin SH cos SH)
    ShadowPlane plane;  // the same wall, for the side the sun is on
    double correction;  // radians from the zone meridian to the place, west +
    RealSky sky;        // where the wall holds each day's real sun
    int sigma;          // the fixed branch sign, where the sun's side cannot tell
    bool declinesLessThan90;
};

// Whether the shadow of the sun at declination d and hour angle t lies on
// the hour line between the hour point (s = 0) and the centre (s = b). The
// hour line is the image of the hour circle: from the hour point (d = 0) to
// the centre (d = +-90 degrees) runs one sign of d, and the other sign
// fills the rest of the line; which one, tell the sides of the wall that the
// equinoctial sun at t and the celestial pole are on. Empty where they do
// not tell (the equinoctial sun in the wall's plane).
std::optional<bool> ShadowLiesTowardsCentre(const GeneralCase& c, double d, double t) {
    std::optional<double> facing;
    Attempt([&] { facing = ShadowOfTip(c.plane, 0, t).denominator; });
    if (!facing || d == 0) {
        return std::nullopt;
    }
    const double poleFacing = -std::sin(c.wall.angles.styleHeight);
    return d * *facing * poleFacing > 0;
}

// The branch sign that the fixed rules give: sigma, or 1 where the hour is
// more than a quarter turn from the substyle's on a wall facing the south's
// half of the horizon; the other way round on an ellipse and for d < 0.
int FixedBranch(const GeneralCase& c, const DayConic& conic, double d, double T) {
    const int sigmaHere = std::fabs(T) > HalfPi && c.declinesLessThan90 ? 1 : c.sigma;
    int rho = d < 0 ? 1 : -1;
    if (std::sqrt(1 - conic.A) < 1) {
        rho = -rho;
    }
    return sigmaHere * rho;
}

std::optional<PlanePoint> GeneralDot(const GeneralCase& c, const SunOfTheYear& sun) {
    const double d = sun.declination;
    const double T = c.wall.angles.substyleHourAngle - c.correction + sun.equationOfTime;
    double k = 0;
    DayConic conic;
    Roots roots;
    if (!Attempt([&] {
            conic = ConicOfK(c.wall, KOfDeclination(d));
            k = HourLineOf(c.wall, T).k;
            // The hour line w = k (1 - s / b) put into the conic, times b^2.
            const double b = c.b, Rk2 = conic.R * k * k;
            roots = SolveQuadratic(conic.L * (b * b) + Rk2, (conic.Q * b - 2 * Rk2) * b,
                                   b * b * (Rk2 + conic.P), RootOrder::PlusRootFirst);
        }) ||
        roots.count == 0) {
        return std::nullopt;
    }
    const double t = sun.equationOfTime - c.correction;
    const std::optional<bool> towardsCentre =
        ShadowLiesTowardsCentre(c, c.sky.drawnDeclination(d), t);
    std::optional<double> chosen;
    int matching = 0;
    for (int i = 0; towardsCentre && i < roots.count; ++i) {
        const double along = roots.value[i] / c.b;
        if ((0 < along && along < 1) == *towardsCentre) {
            chosen = roots.value[i];
            ++matching;
        }
    }
    if (matching != 1) {
        if (towardsCentre && roots.count == 1) {
            return std::nullopt;  // the one crossing is the other declination's
        }
        chosen =
            roots.count == 1 || FixedBranch(c, conic, d, T) > 0 ? roots.value[0] : roots.value[1];
    }
    const double s = *chosen;
    return c.frame.toWall({s, k * (1 - s / c.b)});
}

// A wall parallel to the equator: the day lines are circles about the foot.
std::optional<PlanePoint> EquatorialDot(double a, double correction, double rhoE,
                                        const SunOfTheYear& sun) {
    std::optional<PlanePoint> dot;
    Attempt([&] {
        const double t = -correction + sun.equationOfTime;
        const double tanT = std::tan(t);
        const double y = Div(rhoE * a, std::tan(sun.declination) * std::sqrt(tanT * tanT + 1));
        dot = PlanePoint{Checked(-rhoE * tanT * y), y};
    });
    return dot;
}

void SampleTheYear(const RunContext& run, int colour,
                   const std::function<std::optional<PlanePoint>(const SunOfTheYear&)>& dotOf) {
    ForEachStep(-80, 360, kTwoDays, [&](double N) {
        if (const std::optional<PlanePoint> dot = dotOf(AnalemmaSun(N))) {
            DotOnWall(run, *dot, colour);
        }
    });
}

}  // namespace

void LemniscataAnalitica(const RunContext& run) {
    DatiQuadrante& d = run.dati;
    const std::optional<double> zoneCorrection = TakeZoneCorrection(run);
    if (!zoneCorrection) {
        return;  // every dot would stand at a wrong hour
    }
    const double correction = *zoneCorrection;  // radians
    const AnalyticWall wall = WallOfRun(d);
    const double a = wall.style;
    std::optional<SubstyleFrame> frame;
    Attempt([&] { frame.emplace(wall); });

    const double D = d.DeclinazioneGradi;
    if (d.LatitudineRad == 0 && (D == 0 || D == 180 || D == -180)) {
        const double rhoE = D == 0 ? 1 : -1;
        SampleTheYear(run, 6, [&](const SunOfTheYear& sun) {
            return EquatorialDot(a, correction, rhoE, sun);
        });
        return;
    }

    std::optional<double> b;
    Attempt([&] {
        const double sh = wall.angles.styleHeight;
        b = Div(a, std::sin(sh) * std::cos(sh));
    });
    if (!frame || !b) {
        return;  // no centre (the style parallel to the wall)
    }
    // The wall holds each real sun where the run's real sky says: at -d on
    // the northern twin of a southern dial and on the equivalent wall of a
    // horizontal plane. Off the equator the fixed branch follows the side
    // of the equator a northern sun is drawn on.
    const RealSky& sky = run.sky();
    const int northernSunSide = sky.drawnDeclination(1.0) > 0 ? 1 : -1;
    const int sigma = d.LatitudineRad != 0 ? northernSunSide : (d.DeclinazioneRad > 0 ? -1 : 1);
    const GeneralCase general{
        .wall = wall,
        .frame = *frame,
        .b = *b,
        .plane = ShadowWallOfRun(d),
        .correction = correction,
        .sky = sky,
        .sigma = sigma,
        .declinesLessThan90 = std::fabs(D) < 90,
    };
    SampleTheYear(run, 12, [&](const SunOfTheYear& sun) { return GeneralDot(general, sun); });
}

}  // namespace merivane
