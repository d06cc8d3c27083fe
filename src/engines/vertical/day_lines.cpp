#include "engines/vertical/day_lines.h"

#include <optional>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "engines/vertical/wall_lines.h"
#include "geometry/wall_geometry.h"
#include "runtime/constants.h"
#include "runtime/sign.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

// One member of the day lines: where its declination comes from, how it is
// drawn and its guard. The declination is the real sun's, named by the
// layer; the line stands where the run's real sky holds that sun.
struct DayLine {
    double declination;  // degrees; the optional line takes the record's sunDeclination
    int colour;
    const char* layer;
    enum class Guard { None, Funzione, Numbers } guard;
};

using Guard = DayLine::Guard;

// The chain from the winter to the summer solstice. The two solstices are
// not symmetric (-23.445 against 23.45), nor are -20.005 and 20.
constexpr DayLine kChain[] = {
    {-23.445, 12, "Solstizio dicembre", Guard::None},
    {-20.005, 13, "20 XI or 20 I", Guard::Funzione},
    {-11.5, 11, "20 II or 20 X", Guard::Funzione},
    {11.5, 11, "20 IV or 20 VIII", Guard::Funzione},
    {20, 13, "20 V or 20 VII", Guard::Funzione},
    {23.45, 12, "Solstizio giugno", Guard::None},
};
constexpr DayLine kOptional{0, 14, "Diurna opzionale", Guard::Numbers};

// The window of hour angles in front of the wall on the day of
// `declination` (degrees), from its style height and its substyle's hour
// angle, or none when it cannot be computed.
std::optional<DayWindow> frontWindowOf(const DatiQuadrante& d, double declination) {
    const double S = WallSubstyleAngle(d.LatitudineRad, d.DeclinazioneRad);
    const double epsilon = WallStyleHeight(d.LatitudineRad, d.DeclinazioneRad);
    double substyleHour = 0;
    if (!Attempt([&] { substyleHour = WallSubstyleHourAngle(S, epsilon); })) {
        return std::nullopt;
    }
    std::optional<DayWindow> window;
    Attempt(
        [&] { window = FrontWindow(declination, d.DeclinazioneDecimale, epsilon, substyleHour); });
    return window;
}

// Two full turns of the hour angle in whole degrees on the day of
// `declination` (degrees), where the real sun lights the plane by `side`.
void traceDayLine(const RunContext& run, const DialFrame& frame, const LitSide& side,
                  const DayLine& member, double declination, const DayWindow& window) {
    const DatiQuadrante& d = run.dati;
    const double delta = declination * Pi / 180;
    int H = -360;
    // Whether each sample's real sun stands in front of the plane. Where the
    // sun passes through the plane the line runs off to infinity and comes
    // back on its other branch: a segment joins only two suns in front, so
    // the line runs on unbroken where it crosses the vertical through the
    // foot (at noon on a south wall).
    LitSide face = side;
    face.horizon.reset();
    bool inFront = false, wasInFront = false;
    const SegmentRules rules =
        WallSegmentRules(side, frame, [&](const PlanePoint&, const PlanePoint&) {
            return window.inTurn(H) && inFront && wasInFront;
        });
    const SegmentStyle style{member.colour, 1, member.layer};
    const double a = d.Ortostilo * d.FattoreUnita;
    LineState line;
    for (; H <= 360; ++H) {
        const double t = H * Pi / 180;
        wasInFront = inFront;
        const std::optional<TipShadow> shadow = WallShadow(d, a, delta, t);
        inFront = shadow && face.lights(*shadow);
        std::optional<PlanePoint> p;
        if (auto sun = ProjectOnWall(d, delta, t, QuadrantRule::HourSide)) {
            p = sun->point;
        }
        line.addSample(run, p, rules, style);
    }
}

// One day line: its settings into the dial state, then the line. A
// declination that cannot be read draws no line.
void drawDayLine(const RunContext& run, const DialInputs& in, const DayLine& member) {
    DatiQuadrante& d = run.dati;
    if (member.guard == Guard::Funzione && !in.alternative.unticked()) {
        return;
    }
    const DialFrame frame = StartWallLine(run);
    bool declinationRead = true;
    double real = member.declination;  // degrees
    if (member.guard == Guard::Numbers) {
        declinationRead = Attempt([&] { real = in.sunDeclination.value(); });
    }
    const double declination = run.sky().drawnDeclination(real);  // degrees, drawn
    const std::optional<DayWindow> window = frontWindowOf(d, declination);
    if (member.guard == Guard::Numbers &&
        !(in.romanNumerals.unticked() && in.arabicNumerals.unticked())) {
        return;
    }
    // An empty box, or 0, draws no optional line: the equinox has the
    // equinoctial line. No sun lights a plane facing the ground.
    const bool equinox = member.guard == Guard::Numbers && declination == 0;
    const std::optional<LitSide> side = LitSideOfWall(run);
    if (declinationRead && !equinox && window && side) {
        traceDayLine(run, frame, *side, member, declination, *window);
    }
}

}  // namespace

void SolstizioDicembre(const RunContext& run) {
    const DialInputs& in = run.in();
    for (const DayLine& member : kChain) {
        Attempt([&] { drawDayLine(run, in, member); });
    }
}

void DiurnaOpzionale(const RunContext& run) {
    const DialInputs& in = run.in();
    Attempt([&] { drawDayLine(run, in, kOptional); });
}

}  // namespace merivane
