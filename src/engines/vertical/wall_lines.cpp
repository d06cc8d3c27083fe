#include "engines/vertical/wall_lines.h"

#include <cmath>
#include <utility>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/first_dial.h"
#include "app/run_context.h"
#include "app/unit_factor.h"
#include "runtime/checked_math.h"
#include "runtime/statement_guard.h"

namespace merivane {

DialFrame StartWallLine(const RunContext& run) {
    SetUnitFactor(run);
    return ReadFrame(run.in(), run.dati.FattoreUnita);
}

void WriteWallHorizon(const RunContext& run, double sign) {
    DatiQuadrante& d = run.dati;
    d.horizonKnown = Attempt([&] {
        d.OrdinataOrizzonte =
            Checked(sign * std::tan(d.InclinazioneIniziale) * d.Ortostilo * d.FattoreUnita);
    });
}

std::optional<WallSun> ProjectOnWall(const DatiQuadrante& dati, double d, double t,
                                     QuadrantRule rule) {
    std::optional<WallSun> sun;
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
    if (!sun || !shadow || !side.lights(*shadow)) {
        return std::nullopt;
    }
    return sun->point;
}

LitSide LitSideOfWall(const DatiQuadrante& dati) {
    const int mirror = TransformedHorizontalMirror(dati);
    return {mirror == -1 ? std::nullopt : HorizonOf(dati), mirror};
}

SegmentRules WallSegmentRules(const RunContext& run, const DialFrame& frame,
                              SegmentRules::EndsRule alsoRequired) {
    SegmentRules rules;
    rules.frame = frame;
    rules.horizon = HorizonRule::Full;
    rules.inclination = run.dati.InclinazioneIniziale;
    rules.horizonOrdinate = HorizonOf(run.dati);
    rules.horizonOnBothEnds = true;
    rules.alsoRequired = std::move(alsoRequired);
    return rules;
}

}  // namespace merivane
