#include "engines/vertical/horizon.h"

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "engines/vertical/wall_lines.h"
#include "plot/da_zoza.h"
#include "runtime/number_text.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

void ShowWallHorizon(const RunContext& run, double shiftX, int colour) {
    const DatiQuadrante& d = run.dati;
    if (!d.horizonKnown) {
        return;
    }
    run.plot.xLine(-shiftX, -d.OrdinataOrizzonte, shiftX, -d.OrdinataOrizzonte,
                            QBColor(colour));
    Attempt([&] { run.setText(&DialInputs::horizon, Str(d.OrdinataOrizzonte)); });
}

void OrizzontePiana(const RunContext& run) {
    WriteWallHorizon(run);
    ShowWallHorizon(run, run.plot.ShiftX(), 2);
}

}  // namespace merivane
