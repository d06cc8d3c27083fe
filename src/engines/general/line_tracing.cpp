#include "engines/general/line_tracing.h"

#include "app/application.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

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

std::optional<double> HorizonOf(const DatiQuadrante& dati) {
    if (!dati.horizonKnown) {
        return std::nullopt;
    }
    return dati.OrdinataOrizzonte;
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
    j_ += 1;
    if (j_ > lastIndex_) {
        // Past the end of the lists: nothing is stored or drawn.
        return std::nullopt;
    }
    const std::optional<PlanePoint> before = j_ == 1 ? std::nullopt : latest_;
    latest_ = p;
    if (!p) {
        return std::nullopt;
    }
    return before;
}

void LineState::addSample(Application& app, const DialFrame& frame,
                          const std::optional<PlanePoint>& p, int colour, const std::string& layer,
                          HorizonRule rule, const SampleRule& alsoRequired) {
    const std::optional<PlanePoint> previous = store(p);
    if (!previous) {
        return;
    }
    if (!frame.contains(p->X, p->Y) ||
        !PassesHorizonRule(rule, p->Y, app.dati.InclinazioneRad, HorizonOf(app.dati)) ||
        (alsoRequired && !alsoRequired(*p))) {
        return;
    }
    app.frmIX.daZoza1.xLine(p->X, -p->Y, previous->X, -previous->Y, QBColor(colour), 1, true,
                            layer);
}

void LineState::addSample(Application& app, const std::optional<PlanePoint>& p,
                          const SegmentRules& rules, const SegmentStyle& style) {
    const std::optional<PlanePoint> previous = store(p);
    if (!previous || !rules.pass(*p, *previous)) {
        return;
    }
    app.frmIX.daZoza1.xLine(p->X, -p->Y, previous->X, -previous->Y, style.colourValue(),
                            style.width, true, style.layer);
}

void LineState::TracciaCampione(Application& app, const DialFrame& frame, double d, double t,
                                int colour, const std::string& layer, HorizonRule rule,
                                const SampleRule& alsoRequired) {
    std::optional<PlanePoint> p;
    Attempt([&] { p = ProiezioneSole(app.dati, d, t); });
    addSample(app, frame, p, colour, layer, rule, alsoRequired);
}

}  // namespace merivane
