#include "engines/general/day_lines.h"

#include <optional>
#include <string>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "app/unit_factor.h"
#include "engines/general/frame.h"
#include "engines/general/line_tracing.h"
#include "engines/general/projection.h"
#include "geometry/numerics.h"
#include "geometry/real_sky.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"
#include "ui/platform.h"

namespace merivane {

namespace {

// One day line: its declination (degrees; the fixed ones lie a thousandth
// past the round value their layer names), palette colour and layers. A
// southern dial is drawn as the northern dial of the same latitude, so there
// each fixed line holds the sun at the opposite declination, and its layer
// names that one: the line a maker cuts is labelled with the sun's own
// declination on that dial.
struct DayLine {
    double declination;
    int colour;
    const char* layer;
    const char* southernLayer;

    // The layer of the line as the drawing holds it.
    const char* layerOn(const RealSky& sky) const {
        return sky.realDeclination(declination) * declination < 0 ? southernLayer : layer;
    }
};

constexpr DayLine kWinterSolstice{-23.445, 14, "delta -23.445°", "delta 23.445°"};
// Drawn while the "F" box (ckFunzione) is unticked.
constexpr DayLine kIntermediate[] = {
    {-20.001, 13, "delta -20°", "delta 20°"},
    {20.001, 13, "delta 20°", "delta -20°"},
    {-11.501, 11, "delta -11.5°", "delta 11.5°"},
    {11.501, 11, "delta 11.5°", "delta -11.5°"},
};
constexpr int kOptionalColour = 9;
constexpr const char* kOptionalLayer = "Delta opt";

// Traces one day line over the whole turn of the hour angle where the sun
// lights the plane by `side`: the 600 samples from -180 up to -120 degrees,
// 0.1 apart, then the counter from -120 advancing by repeated addition of
// 0.1 while it is not past 180; 3601 samples, the last just under 180.
void traceDayLine(const RunContext& run, const DialFrame& frame, const LitSide& side,
                  double declination, int colour, const std::string& layer) {
    const DatiQuadrante& dati = run.dati;
    LineState line;
    const auto sample = [&](double c) {
        const double t = FoldAngle(c * Pi / 180 + dati.DifferenzaLongitudine);
        line.TracciaCampione(run, frame, side, declination * Pi / 180, t, colour, layer);
    };
    constexpr int kStepsBefore = 600;  // from -180 to -120
    for (int k = kStepsBefore; k >= 1; --k) {
        sample(-120 - k * 0.1);
    }
    for (double c = -120; c <= 180; c += 0.1) {
        sample(c);
    }
    line.endLine();
}

}  // namespace

void LineeDiurneDiretta(const RunContext& run) {
    const DialInputs& in = run.in();
    DatiQuadrante& dati = run.dati;
    SetUnitFactor(run);
    const DialFrame frame = ReadFrame(in, dati.FattoreUnita);
    DisegnaCornice(run, in);
    // Each sample's own sun tells which branch of its curve it lies on: only
    // the shadows of suns that light the plane are drawn. Without a lit side
    // nothing is.
    const std::optional<LitSide> side = LitSideOfDial(run);

    const RealSky& sky = run.sky();
    if (side) {
        traceDayLine(run, frame, *side, kWinterSolstice.declination, kWinterSolstice.colour,
                     kWinterSolstice.layerOn(sky));
    }
    if (side && in.alternative.unticked()) {
        for (const DayLine& line : kIntermediate) {
            traceDayLine(run, frame, *side, line.declination, line.colour, line.layerOn(sky));
        }
    }
    // The optional line, in the hemisphere the latitude was typed in: the
    // summer solstice with the default "23.445". A declination that cannot
    // be read would leave the previous line's: no line is drawn then.
    // An empty box, or 0, draws no line.
    double optional = 0;  // degrees
    if (Attempt([&] {
            optional = Checked(sky.drawnDeclination(in.sunDeclination.value()) * 1.0001);
        })) {
        if (side && optional != 0) {
            traceDayLine(run, frame, *side, optional, kOptionalColour, kOptionalLayer);
        }
    }

    run.platform.setBusyPointer(false);
}

}  // namespace merivane
