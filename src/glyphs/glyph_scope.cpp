/*
 * Opens a figure on the plot at construction and ends it at destruction, so the figure lasts
 * exactly as long as the scope.
 */
#include "glyphs/glyph_scope.h"

#include "app/dati_quadrante.h"
#include "app/real_sky_of_dial.h"
#include "app/run_context.h"
#include "plot/da_zoza.h"

namespace merivane {

GlyphScope::GlyphScope(const RunContext& run, PlanePoint anchor, double upright) : plot_(run.plot) {
    const bool southern = RealSkyOfLastDrawing(run.dati).hemispheres.drawnAsTwin();
    // The canvas's y grows downwards.
    run.plot.beginGlyph(anchor.X, -anchor.Y, upright, southern);
}

GlyphScope::~GlyphScope() {
    // Runs during stack unwinding too, so an exception thrown while the scope lives still ends the
    // figure.
    plot_.endGlyph();
}

}  // namespace merivane
