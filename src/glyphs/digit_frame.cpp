/*
 * Sizes and draws one Arabic digit. The height is the Arabic size box times the unit factor, and
 * the frame is scaled so that 150 glyph units make the half-height. The digit's strokes are
 * collected in a pen and then sent to the plot control.
 */
#include "glyphs/digit_frame.h"

#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "glyphs/glyph_canvas.h"
#include "plot/da_zoza.h"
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

void DrawDigit(const RunContext& run, const GlyphFrame& frame,
               const std::function<void(GlyphPen&)>& draw) {
    if (!frame.draws()) {
        return;
    }
    GlyphPen pen(frame);
    draw(pen);
    DrawStrokes(run.plot, pen.strokes());
}

}  // namespace merivane
