#include "engines/vertical/analemma.h"

#include <array>
#include <cmath>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "app/services.h"
#include "engines/general/analemma.h"
#include "engines/general/zone_correction.h"
#include "engines/vertical/wall_lines.h"
#include "plot/da_zoza.h"
#include "runtime/palette.h"
#include "runtime/sign.h"

namespace merivane {

namespace {

constexpr double kFirstN = -80;  // degrees of mean longitude: early January
constexpr double kLastN = 360;
constexpr double kMeanDay = 360 / 365.2422;  // degrees of mean longitude
constexpr int kLastSlot = 440;

// The slot of the sample at mean longitude N: N + 80 to the nearest whole
// number, a half to the even one (the default rounding of nearbyint).
int slotOf(double N) {
    return static_cast<int>(std::nearbyint(N - kFirstN));
}

// The segment between two slots: the newer end strictly on the lit side of
// the horizon and inside the frame, both ends on one side of the vertical
// through the foot, which keeps the jump of tan(A - D) through infinity out
// of the drawing.
bool drawn(const PlanePoint& newer, const PlanePoint& older, const DialFrame& frame,
           const LitSide& side) {
    return StrictlyLit(side, newer.Y) && Sgn(newer.X) == Sgn(older.X) &&
           frame.contains(newer.X, newer.Y);
}

// The curve: the real sun of each day at the zone's mean noon, where the
// run's real sky holds it.
void drawCurve(const RunContext& run, const DialFrame& frame, const LitSide& side,
               double correction) {
    DatiQuadrante& d = run.dati;
    std::array<std::optional<PlanePoint>, kLastSlot + 1> slots{};
    for (double N = kFirstN; N <= kLastN; N += kMeanDay) {
        const SunOfTheYear sun = AnalemmaSun(N);
        const double delta = run.sky().drawnDeclination(sun.declination);
        // The true sun's hour angle while the mean sun crosses the zone meridian.
        const double t = sun.equationOfTime - correction;
        const int k = slotOf(N);
        slots[k].reset();
        // Only a sun above the horizon and in front of the plane has a
        // shadow on the curve; another leaves its slot empty.
        slots[k] = LitWallPoint(d, side, delta, t, QuadrantRule::WallSide);
        if (k > 0 && slots[k] && slots[k - 1] && drawn(*slots[k], *slots[k - 1], frame, side)) {
            run.plot.xLine(slots[k]->X, -slots[k]->Y, slots[k - 1]->X, -slots[k - 1]->Y,
                           QBColor(13), 1, true, "Lemniscata");
        }
    }
}

}  // namespace

void LemniscataPiana(const RunContext& run) {
    const DialInputs& in = run.in();
    const DialFrame frame = StartWallLine(run);
    const std::optional<double> correction = TakeZoneCorrection(run);
    if (!correction) {
        return;  // the sign marks too stand at the longitude's hour angles
    }
    // No sun lights a plane facing the ground.
    if (const std::optional<LitSide> side = LitSideOfWall(run)) {
        drawCurve(run, frame, *side, *correction);
    }
    if (in.alternative.ticked() && run.services.SegniLemniscataDecMeno20) {
        run.services.SegniLemniscataDecMeno20(run, *correction);
    }
}

}  // namespace merivane
