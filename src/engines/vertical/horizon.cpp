/*
 * Draws the wall's horizon as a line across the sheet and writes its ordinate to txtOriz;
 * OrizzontePiana passes the current ShiftX and palette colour 2.
 */
#include "engines/vertical/horizon.h"

#include <optional>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "engines/vertical/wall_lines.h"
#include "plot/da_zoza.h"
#include "runtime/number_text.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

void ShowWallHorizon(const RunContext& run, double shiftX, int colour) {
    const std::optional<double> horizon = WallHorizon(run);
    if (!horizon) {
        return;
    }
    // The ordinate is negated for the plot, as the dial's other points are.
    run.plot.xLine(-shiftX, -*horizon, shiftX, -*horizon, QBColor(colour));
    Attempt([&] { run.setText(&DialInputs::horizon, Str(*horizon)); });
}

void OrizzontePiana(const RunContext& run) {
    ShowWallHorizon(run, run.plot.ShiftX(), 2);
}

}  // namespace merivane
