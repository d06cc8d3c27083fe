#include "engines/vertical/equinoctial_substyle.h"

#include <cmath>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "engines/vertical/wall_lines.h"
#include "geometry/plane_geometry.h"
#include "geometry/real_sky.h"
#include "geometry/sun_geometry.h"
#include "plot/da_zoza.h"
#include "runtime/angle_helpers.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "runtime/sampling_step.h"
#include "runtime/sign.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

constexpr int kColour = 9;  // light blue

void dot(const RunContext& run, const DialFrame& frame, const PlanePoint& p) {
    if (frame.contains(p.X, p.Y)) {
        run.plot.xPset(p.X, -p.Y, QBColor(kColour));
    }
}

// The equinoctial sun (declination 0) at hour angle t on the wall of the
// dial state, the wall-side rule; on the equator the sun stays in the
// meridian's east-west plane: azimuth pi/2, altitude pi/2 - |t|.
std::optional<PlanePoint> equinoctialDot(const DatiQuadrante& d, double t) {
    std::optional<PlanePoint> p;
    Attempt([&] {
        double A = HalfPi, h = HalfPi - std::fabs(t);
        if (d.LatitudineRad != 0) {
            A = MeridianAzimuth(d.LatitudineRad, 0, t);
            h = ArcSin(std::cos(t) * std::cos(d.LatitudineRad));
        }
        A = ApplyQuadrantRule(QuadrantRule::WallSide, A, t, d.DeclinazioneRad);
        p = WallPoint(A, h, d.DeclinazioneRad, d.Ortostilo, d.FattoreUnita);
    });
    return p;
}

// The equinoctial sun at hour angle t, the hour-side rule; a sun due east or
// west takes the azimuth pi/2 on the side of t, and one at the zenith or the
// nadir the altitude pi/2.
std::optional<PlanePoint> equinoctialSample(const DatiQuadrante& d, double t) {
    const double phi = d.LatitudineRad;
    std::optional<PlanePoint> p;
    Attempt([&] {
        double A = HalfPi * Sgn(t);
        if (AzimuthDenominator(phi, 0, t) != 0) {
            A = MeridianAzimuth(phi, 0, t);
        }
        A = ApplyQuadrantRule(QuadrantRule::HourSide, A, t, d.DeclinazioneRad);
        double s = SunAltitudeSine(phi, 0, t);
        if (s == -1) {
            s = 1;
        }
        const double h = s == 1 ? HalfPi : ArcSin(s);
        p = WallPoint(A, h, d.DeclinazioneRad, d.Ortostilo, d.FattoreUnita);
    });
    return p;
}

}  // namespace

void EquinozialePuntiPiana(const RunContext& run) {
    DatiQuadrante& d = run.dati;
    const DialFrame frame = StartWallLine(run);
    const std::optional<LitSide> side = LitSideOfWall(run);
    const std::optional<double> step = FamilyStep(-90, 90, 10 * d.Densita, 1);
    if (!step || !side) {
        return;
    }
    LitSide face = *side;
    face.horizon.reset();
    const RealSky& sky = run.sky();
    const double a = d.Ortostilo * d.FattoreUnita;
    // The real place's equinox day, sunrise to sunset, at the hour angles
    // the drawing holds it at.
    for (double H = -90; H <= 90; H += *step) {
        const double t = sky.drawnHourAngle(H * Pi / 180);
        const std::optional<PlanePoint> p = equinoctialDot(d, t);
        const std::optional<TipShadow> shadow = WallShadow(d, a, 0, t);
        // From a sun in front of the plane, strictly on the lit side of its
        // horizon: a dot on it is not drawn.
        if (p && shadow && face.lights(*shadow) && StrictlyLit(*side, p->Y)) {
            dot(run, frame, *p);
        }
    }
}

void EquinozialePiana(const RunContext& run) {
    DatiQuadrante& d = run.dati;
    const DialFrame frame = StartWallLine(run);
    const std::optional<LitSide> side = LitSideOfWall(run);
    if (!side) {
        return;  // no sun lights a plane facing the ground
    }
    // The segment across the vertical through the foot would jump across
    // the asymptote of tan(A - D).
    const SegmentRules rules =
        WallSegmentRules(*side, frame, [](const PlanePoint& newer, const PlanePoint& older) {
            return Sgn(newer.X) == Sgn(older.X);
        });
    const SegmentStyle style{kColour, 1, "21 III or 23 IX Eq"};
    LineState line;
    for (int H = -360; H <= 360; ++H) {
        line.addSample(run, equinoctialSample(d, H * Pi / 180), rules, style);
    }
}

void SustilarePiana(const RunContext& run) {
    DatiQuadrante& d = run.dati;
    const DialFrame frame = StartWallLine(run);
    const double phi = d.LatitudineRad;
    if (SubstyleIsAPoint(phi, d.DeclinazioneRad, 0)) {
        return;  // the sun at any hour angle would give a line that is none
    }
    double tS = HalfPi;  // the substyle's hour angle, radians
    if (phi != 0 && !Attempt([&] { tS = Atn2(std::tan(d.DeclinazioneRad), std::sin(phi)); })) {
        return;
    }
    const std::optional<double> step = FamilyStep(-23.445, 23.445, 0.999 * d.Densita, 1);
    if (!step) {
        return;
    }
    for (double degrees = -23.445; degrees <= 23.445; degrees += *step) {
        const double delta = degrees * Pi / 180;
        if (auto sun = ProjectOnWall(d, delta, tS, QuadrantRule::FullCircle)) {
            dot(run, frame, sun->point);
        }
    }
}

}  // namespace merivane
