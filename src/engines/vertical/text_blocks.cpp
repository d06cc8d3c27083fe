#include "engines/vertical/text_blocks.h"

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "plot/da_zoza.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

// Where the first block starts: the sheet's left edge, 0.75 m below the
// origin (canvas metres, y downwards), as the general generator's blocks.
constexpr double kFirstBlockDepth = 0.75;

}  // namespace

void StartTextBlocks(const RunContext& run) {
    run.dati.ProssimoBloccoTesto.reset();
}

void BeginTextBlock(const RunContext& run) {
    daZoza& plot = run.plot;
    const std::optional<TextPen>& next = run.dati.ProssimoBloccoTesto;
    Attempt([&] {
        if (next) {
            plot.Dati("", *next);
        } else {
            plot.Dati("", -plot.ShiftX(), kFirstBlockDepth);
        }
    });
}

void EndTextBlock(const RunContext& run) {
    run.dati.ProssimoBloccoTesto = run.plot.textPen();
}

}  // namespace merivane
