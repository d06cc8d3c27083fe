#include "glyphs/glyph_scope.h"

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "geometry/hemisphere.h"
#include "plot/da_zoza.h"

namespace merivane {

GlyphScope::GlyphScope(const RunContext& run, PlanePoint anchor, double upright) : plot_(run.plot) {
    const bool southern = HemisphereOf(run.dati.SegnoEmisfero) == -1;
    // The canvas's y grows downwards.
    run.plot.beginGlyph(anchor.X, -anchor.Y, upright, southern);
}

GlyphScope::~GlyphScope() {
    plot_.endGlyph();
}

}  // namespace merivane
