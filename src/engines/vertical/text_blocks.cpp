#include "engines/vertical/text_blocks.h"

#include "app/session.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

// Where the first block starts: the sheet's left edge, 0.75 m below the
// origin (canvas metres, y downwards), as the general generator's blocks.
constexpr double kFirstBlockDepth = 0.75;

}  // namespace

void StartTextBlocks(Session& app) {
    app.dati.ProssimoBloccoTesto.reset();
}

void BeginTextBlock(Session& app) {
    daZoza& plot = app.frmIX.daZoza1;
    const std::optional<TextPen>& next = app.dati.ProssimoBloccoTesto;
    Attempt([&] {
        if (next) {
            plot.Dati("", *next);
        } else {
            plot.Dati("", -plot.ShiftX(), kFirstBlockDepth);
        }
    });
}

void EndTextBlock(Session& app) {
    app.dati.ProssimoBloccoTesto = app.frmIX.daZoza1.textPen();
}

}  // namespace merivane
