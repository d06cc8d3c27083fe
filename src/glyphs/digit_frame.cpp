#include "glyphs/digit_frame.h"

#include "app/dial_inputs.h"
#include "app/session.h"
#include "glyphs/glyph_canvas.h"
#include "runtime/checked_math.h"

namespace merivane {

double ArabicDigitHeight(const DialInputs& in, double unitFactor) {
    return in.arabicSize.value() * unitFactor;
}

GlyphFrame DigitFrameAt(const DialInputs& in, double unitFactor, PlanePoint anchor, double a,
                        double kd) {
    const double halfHeight = Div(ArabicDigitHeight(in, unitFactor), kd);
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
