#include "engines/vertical/hour_lines.h"

#include <cmath>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "engines/vertical/wall_lines.h"
#include "geometry/numerics.h"
#include "runtime/constants.h"
#include "runtime/sign.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

// Palette colours of the full hours: noon light red, 6 and 18 o'clock light
// blue, the others grey.
int hourColour(double H) {
    if (H == 0) {
        return 12;
    }
    return std::fabs(H) == 90 ? 9 : 7;
}

// One pass over the hour angles H of one subdivision, degrees from `first`
// (shifted one hour towards the wall's side) to 180 plus that shift.
struct HourPass {
    double first;
    double step;
    int (*colour)(double H);
    int width;  // 0: the output's own
    const char* layer;
};

constexpr HourPass kHours{-180, 15, hourColour, 1, "Astro"};
constexpr HourPass kHalves{-172.5, 15, [](double) { return 13; }, 0, "Line"};
constexpr HourPass kQuarters{-172.5, 3.75, [](double) { return 4; }, 0, "Line"};

// The midnight line: its suns stand behind a wall whose noon sun lights it,
// and a sun below the horizon behind the wall projects through the tip onto
// the noon line, where the midnight line would cover it.
bool isMidnight(double H) {
    return FoldAngleDegrees(H) == 180;
}

// Traces every line of one pass where the real sun lights the plane by
// `side`. s (1 or -1) shifts the hour angles one hour towards the afternoon
// or the morning; zone (degrees) moves them to the zone meridian.
void tracePass(const RunContext& run, const LitSide& side, const SegmentRules& rules,
               const HourPass& pass, int s, double zone) {
    const DatiQuadrante& d = run.dati;
    LineState line;
    // Real loops advance by repeated addition and run while the counter has
    // not passed the bound.
    for (double H = pass.first + 15 * s; H <= 180 + 15 * s; H += pass.step) {
        if (isMidnight(H)) {
            continue;
        }
        const SegmentStyle style{pass.colour(H), pass.width, pass.layer};
        const double t = (H - zone) * Pi / 180;
        // 48 samples: the counter's 48th value, 23.55, is taken as 23.45.
        for (double delta = -23.45; delta <= 23.55; delta += 1) {  // degrees
            if (delta == 23.55) {
                delta = 23.45;
            }
            // A sun that does not light the wall breaks the line.
            line.addSample(run, LitWallPoint(d, side, delta * Pi / 180, t, QuadrantRule::WallSide),
                           rules, style);
        }
        line.endLine();
    }
}

}  // namespace

void RetteOrariePiana(const RunContext& run) {
    const DialInputs& in = run.in();
    DatiQuadrante& d = run.dati;
    const DialFrame frame = StartWallLine(run);
    const int e = in.zoneTime.ticked() ? 1 : 0;
    Attempt([&] { d.Longitudine = in.longitude.value(); });
    const int s = SignOrOne(d.DeclinazioneRad);
    const double zone = e * d.CorrezioneFuso * 180 / Pi;  // degrees

    // No sun lights a plane facing the ground.
    const std::optional<LitSide> side = LitSideOfWall(run);
    if (!side) {
        return;
    }
    const SegmentRules rules = WallSegmentRules(*side, frame);
    tracePass(run, *side, rules, kHours, s, zone);
    // The subdivisions need a positive number of parts: 2 or 3 give halves,
    // 4 quarters as well; 0 or less gives the hours alone.
    double parts = 0;
    Attempt([&] { parts = in.hourFraction.value(); });
    if (parts > 0 && d.PassoOrario < 15) {
        tracePass(run, *side, rules, kHalves, s, zone);
    }
    if (parts == 4) {
        tracePass(run, *side, rules, kQuarters, s, zone);
    }
}

}  // namespace merivane
