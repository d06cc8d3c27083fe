#include "glyphs/glyph_scope.h"

#include "app/session.h"
#include "geometry/hemisphere.h"

namespace merivane {

GlyphScope::GlyphScope(Session& app, PlanePoint anchor, double upright) : app_(app) {
    const bool southern = HemisphereOf(app.dati.SegnoEmisfero) == -1;
    // The canvas's y grows downwards.
    app.frmIX.daZoza1.beginGlyph(anchor.X, -anchor.Y, upright, southern);
}

GlyphScope::~GlyphScope() {
    app_.frmIX.daZoza1.endGlyph();
}

}  // namespace merivane
