/*
 * Decides which samples of a shadow path become drawn segments. TracciaCampione projects the sun
 * at declination d and hour angle t through LitProiezioneSole. LineState numbers each sample and
 * hands back the one before it, so a segment always joins the newer point to the older. The newer
 * point must then pass the frame test, and with SegmentRules also the horizon rule.
 */
#include "engines/general/line_tracing.h"

#include <cmath>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "plot/da_zoza.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

// With i below pi/2 the shadow must lie at or below H, otherwise at or above it; for example, with
// H = 2 and i = 0.5, Y = 1.5 passes and Y = 2.5 fails.
bool PassesHorizonRule(HorizonRule rule, double Y, double i, std::optional<double> H) {
    // H is where the horizontal plane through the tip meets the dial plane;
    // the shadow of the tip falls on this side of it while the sun is up.
    if (!H) {
        return true;
    }
    switch (rule) {
        case HorizonRule::Full:
            return i < HalfPi ? Y <= *H : Y >= *H;
        case HorizonRule::FirstCaseOnly:
            return i < HalfPi ? Y <= *H : true;
        case HorizonRule::None:
            return true;
    }
    return true;
}

std::optional<double> HorizonLineOf(const DatiQuadrante& dati, std::optional<double> horizon) {
    // A plane first entered as horizontal has no horizon line, whatever ordinate was computed for
    // it.
    if (std::fabs(dati.InclinazioneIniziale) == HalfPi) {
        return std::nullopt;
    }
    return horizon;
}

Rgb SegmentStyle::colourValue() const {
    return rgb ? *rgb : QBColor(colour);
}

bool SegmentRules::pass(const PlanePoint& newer, const PlanePoint& older) const {
    return frame.contains(newer.X, newer.Y) &&
           PassesHorizonRule(horizon, newer.Y, inclination, horizonOrdinate) &&
           (!horizonOnBothEnds ||
            PassesHorizonRule(horizon, older.Y, inclination, horizonOrdinate)) &&
           (!alsoRequired || alsoRequired(newer, older));
}

std::optional<PlanePoint> LineState::store(const std::optional<PlanePoint>& p) {
    // Every call counts, an empty point included, so lastIndex_ caps the number of samples a
    // LineState takes.
    j_ += 1;
    if (j_ > lastIndex_) {
        // Past the end of the lists: nothing is stored or drawn.
        return std::nullopt;
    }
    // The first sample has no predecessor. An empty point is still kept as latest_, so the sample
    // after it returns empty and the line restarts there.
    const std::optional<PlanePoint> before = j_ == 1 ? std::nullopt : latest_;
    latest_ = p;
    if (!p) {
        return std::nullopt;
    }
    return before;
}

void LineState::addSample(const RunContext& run, const DialFrame& frame,
                          const std::optional<PlanePoint>& p, int colour,
                          const std::string& layer) {
    const std::optional<PlanePoint> previous = store(p);
    // Only the newer end is tested against the frame.
    if (!previous || !frame.contains(p->X, p->Y)) {
        return;
    }
    run.plot.xLine(p->X, -p->Y, previous->X, -previous->Y, QBColor(colour), 1, true, layer);
}

void LineState::addSample(const RunContext& run, const std::optional<PlanePoint>& p,
                          const SegmentRules& rules, const SegmentStyle& style) {
    const std::optional<PlanePoint> previous = store(p);
    if (!previous || !rules.pass(*p, *previous)) {
        return;
    }
    run.plot.xLine(p->X, -p->Y, previous->X, -previous->Y, style.colourValue(), style.width, true,
                   style.layer);
}

void LineState::TracciaCampione(const RunContext& run, const DialFrame& frame, const LitSide& side,
                                double d, double t, int colour, const std::string& layer) {
    addSample(run, frame, LitProiezioneSole(run.dati, side, d, t), colour, layer);
}

}  // namespace merivane
