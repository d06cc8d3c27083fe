#include "glyphs/digit_frame.h"

#include "app/session.h"
#include "glyphs/glyph_canvas.h"
#include "runtime/checked_math.h"
#include "runtime/number_reader.h"

namespace merivane {

double ArabicDigitHeight(const Session& app) {
    return Val(app.mdiForm1.txtArabi.text()) * app.dati.FattoreUnita;
}

GlyphFrame DigitFrameAt(const Session& app, PlanePoint anchor, double a, double kd) {
    const double halfHeight = Div(ArabicDigitHeight(app), kd);
    return GlyphFrame::ArabicDigit(anchor, halfHeight / kDigitHalfHeightUnits, a);
}

void DrawDigit(Session& app, const GlyphFrame& frame, const std::function<void(GlyphPen&)>& draw) {
    if (!frame.draws()) {
        return;
    }
    GlyphPen pen(frame);
    draw(pen);
    DrawStrokes(app.frmIX.daZoza1, pen.strokes());
}

}  // namespace merivane
