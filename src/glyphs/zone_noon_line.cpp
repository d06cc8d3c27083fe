#include "glyphs/zone_noon_line.h"

#include <cmath>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "engines/vertical/wall_lines.h"
#include "geometry/lit_side.h"
#include "geometry/shadow_point.h"
#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "runtime/run_time_error.h"

namespace merivane {

namespace {

constexpr double kSolstice = 23.445;  // degrees of the sun's declination

// The shadow of the sun of declination delta (degrees) at a solstice, or the
// error that ends the routine.
TipShadow SolsticeShadow(const DatiQuadrante& d, double style, double delta, double t) {
    const std::optional<TipShadow> shadow = WallShadow(d, style, delta * Pi / 180, t);
    if (!shadow) {
        throw RunTimeError(RunTimeErrorKind::DivisionByZero, "The sun has no shadow on the wall");
    }
    return *shadow;
}

// A length from `from` (metres) that reaches past every edge of the sheet,
// however its drawing is inverted: a line running off to infinity is drawn
// to there, and the plot control cuts it at the edge.
double PastTheSheet(const daZoza& plot, const PlanePoint& from) {
    return std::hypot(from.X, from.Y) + std::hypot(plot.QuadranteL() + std::fabs(plot.ShiftX()),
                                                   plot.QuadranteH() + std::fabs(plot.ShiftY()));
}

// The summer side's end of the line: the summer point where its sun casts a
// shadow; otherwise where the noon shadows of the year end on the way from
// the winter one, on the horizon or at the edge of the sheet.
PlanePoint SummerSideEnd(const RunContext& run, double style, double t, const TipShadow& winter,
                         const TipShadow& summer, const LitSide& side) {
    if (side.lights(summer)) {
        return summer.point;
    }
    const DatiQuadrante& d = run.dati;
    const ShadowPlane wall = VerticalWall(d.LatitudineRad, d.DeclinazioneRad, style);
    const double degree = Pi / 180;
    const LitEnd end = LitEndOfHourLine(wall, side, t, -kSolstice * degree, kSolstice * degree);
    if (end.point) {
        return *end.point;
    }
    const double reach = PastTheSheet(run.plot, winter.point);
    return {winter.point.X + reach * end.runsOff->X, winter.point.Y + reach * end.runsOff->Y};
}

}  // namespace

void MezzogiornoFuso(const RunContext& run) {
    const DialInputs& in = run.in();
    DatiQuadrante& d = run.dati;
    const double a = Checked(in.orthostyle.value() * d.FattoreUnita);  // metres
    const int e = in.zoneTime.ticked() ? 1 : 0;
    d.Longitudine = in.longitude.value();

    // The hour angle of 12:00 of the zone, or local noon.
    const double t = (0 - e * (d.CorrezioneFuso * 180 / Pi)) * Pi / 180;
    const TipShadow summer = SolsticeShadow(d, a, kSolstice, t);
    const TipShadow winter = SolsticeShadow(d, a, -kSolstice, t);
    // The line holds the noon shadows of the year: from the winter end, when
    // its real sun casts one (above the horizon, in front of the plane),
    // towards the summer end as far as they go. No sun lights a plane facing
    // the ground.
    const std::optional<LitSide> side = LitSideOfWall(run);
    if (side && side->lights(winter)) {
        const PlanePoint far = SummerSideEnd(run, a, t, winter, summer, *side);
        run.plot.xLine(far.X, -far.Y, winter.point.X, -winter.point.Y, QBColor(12));
    }
}

}  // namespace merivane
