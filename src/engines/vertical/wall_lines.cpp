/*
 * Gives the universal vertical generator's wall routines their shared steps: the unit factor and
 * frame, the wall's lit side and horizon, one sample's projection and shadow, and a traced
 * segment's rules. StartWallLine must run before the others, since each reads FattoreUnita from
 * the dial state. Each failing computation is caught by Attempt and comes back empty. LitWallPoint
 * joins ProjectOnWall and WallShadow through a LitSide taken from LitSideOfWall.
 */
#include "engines/vertical/wall_lines.h"

#include <cmath>
#include <utility>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "app/unit_factor.h"
#include "runtime/checked_math.h"
#include "runtime/statement_guard.h"

namespace merivane {

DialFrame StartWallLine(const RunContext& run) {
    // Must come first: ReadFrame scales the frame by the FattoreUnita this sets.
    SetUnitFactor(run);
    return ReadFrame(run.in(), run.dati.FattoreUnita);
}

std::optional<LitSide> LitSideOfWall(const RunContext& run) {
    return run.sky().litSide(0, run.dati.Ortostilo * run.dati.FattoreUnita);
}

std::optional<double> WallHorizon(const RunContext& run) {
    const std::optional<LitSide> side = LitSideOfWall(run);
    return side ? side->horizon : std::nullopt;
}

std::optional<WallSun> ProjectOnWall(const DatiQuadrante& dati, double d, double t,
                                     QuadrantRule rule) {
    std::optional<WallSun> sun;
    // A throw inside leaves sun empty rather than holding a partial result.
    Attempt([&] {
        sun = VerticalProjection(dati.LatitudineRad, dati.DeclinazioneRad, d, t, dati.Ortostilo,
                                 dati.FattoreUnita, rule);
    });
    return sun;
}

std::optional<TipShadow> WallShadow(const DatiQuadrante& dati, double style, double d, double t) {
    std::optional<TipShadow> shadow;
    Attempt([&] {
        shadow = ShadowOfTip(VerticalWall(dati.LatitudineRad, dati.DeclinazioneRad, style), d, t);
    });
    return shadow;
}

std::optional<PlanePoint> LitWallPoint(const DatiQuadrante& dati, const LitSide& side, double d,
                                       double t, QuadrantRule rule) {
    const std::optional<WallSun> sun = ProjectOnWall(dati, d, t, rule);
    const std::optional<TipShadow> shadow =
        WallShadow(dati, dati.Ortostilo * dati.FattoreUnita, d, t);
    // The projection gives the drawn point, while the shadow tells which side of the wall the sun
    // is on; both must exist and pass side.lights.
    if (!sun || !shadow || !side.lights(*shadow)) {
        return std::nullopt;
    }
    return sun->point;
}

bool StrictlyLit(const LitSide& side, double Y) {
    // litOrdinate accepts a point on the horizon; the second test excludes it, and it is skipped
    // when side has no horizon.
    return side.litOrdinate(Y) && !(side.horizon && Y == *side.horizon);
}

SegmentRules WallSegmentRules(const LitSide& side, const DialFrame& frame,
                              SegmentRules::EndsRule alsoRequired) {
    SegmentRules rules;
    rules.frame = frame;
    // The horizon is tested instead through side.litOrdinate in alsoRequired below.
    rules.horizon = HorizonRule::None;
    // side is copied and alsoRequired moved into the lambda, so the rules outlive the caller's
    // objects.
    rules.alsoRequired = [side, also = std::move(alsoRequired)](const PlanePoint& newer,
                                                                const PlanePoint& older) {
        return side.litOrdinate(newer.Y) && side.litOrdinate(older.Y) &&
               (!also || also(newer, older));
    };
    return rules;
}

}  // namespace merivane
