#include "engines/general/hour_lines.h"

#include <optional>
#include <string>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "app/unit_factor.h"
#include "engines/general/frame.h"
#include "engines/general/line_tracing.h"
#include "engines/general/projection.h"
#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

// Palette colours of the full hours: noon red, the six o'clock lines light
// blue, the others yellow.
int hourColour(double T) {
    if (T == 0) {
        return 12;
    }
    return T == -90 || T == 90 ? 9 : 14;
}

// One pass over the hour angles T of one hour subdivision, degrees, with
// the palette colour of each line and the layer of the pass.
struct HourPass {
    double first;
    double last;
    double step;
    int (*colour)(double T);
    const char* layer;
};

constexpr HourPass kHours{-90, 90, 15, hourColour, "hour"};
constexpr HourPass kHalves{-97.5, 97.5, 15, [](double) { return 13; }, "half"};
constexpr HourPass kQuarters{-97.5, 97.5, 30.0 / 8, [](double) { return 3; }, "quarter"};

// Traces every line of one pass where the sun lights the plane by `side`. c
// (radians) turns the hour angle at the zone meridian into the hour angle at
// the place.
void tracePass(const RunContext& run, const DialFrame& frame, const LitSide& side,
               const HourPass& pass, double c) {
    LineState line;
    // The loops advance by repeated addition, so each ends where the sums
    // of its step first pass its end: 938 samples a line, the last at 23.405.
    for (double T = pass.first; T <= pass.last; T += pass.step) {
        const int colour = pass.colour(T);
        const double t = T * Pi / 180 - c;
        for (double delta = -23.445; delta <= 23.445; delta += 0.05) {  // degrees
            line.TracciaCampione(run, frame, side, delta * Pi / 180, t, colour, pass.layer);
        }
        line.endLine();
    }
}

}  // namespace

void RetteOrarieDiretta(const RunContext& run, std::optional<double> horizonLine) {
    const DialInputs& in = run.in();
    DatiQuadrante& d = run.dati;
    SetUnitFactor(run);
    const DialFrame frame = ReadFrame(in, d.FattoreUnita);
    DisegnaCornice(run, in);

    double c = 0;  // radians
    // Without the correction every line would lie at a wrong hour angle, and
    // without a lit side no shadow can be told: no line is drawn then.
    const std::optional<LitSide> side = LitSideOfDial(run);
    if (side && Attempt([&] { c = Checked(d.OraVeraFuso * d.LongitudineFuso * Pi / 180); })) {
        tracePass(run, frame, *side, kHours, c);
        if (d.FrazioneOra > 1) {
            tracePass(run, frame, *side, kHalves, c);
        }
        if (d.FrazioneOra == 4) {
            tracePass(run, frame, *side, kQuarters, c);
        }
    }

    // Drawn on every call, whether or not the horizon box is ticked, where
    // the plane has a horizon line.
    if (horizonLine) {
        run.plot.xLine(-d.PlotShiftX, -*horizonLine, d.PlotShiftX, -*horizonLine, QBColor(14));
    }
}

}  // namespace merivane
