#include "glyphs/glyph_canvas.h"

#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
#include "runtime/palette.h"
#include "runtime/run_time_error.h"

namespace merivane {

namespace {

bool isFinite(const GlyphStroke& stroke) {
    struct Check {
        bool operator()(const StrokeLine& s) const {
            return AllFinite({s.from.X, s.from.Y, s.to.X, s.to.Y});
        }
        bool operator()(const StrokeCircle& s) const {
            return AllFinite({s.centre.X, s.centre.Y, s.radius});
        }
        bool operator()(const StrokeArc& s) const {
            return AllFinite({s.centre.X, s.centre.Y, s.radius, s.start, s.end});
        }
    };
    return std::visit(Check{}, stroke);
}

int colourOf(const GlyphStroke& stroke) {
    return std::visit([](const auto& s) { return s.colour; }, stroke);
}

// The canvas call of one stroke, with only the arguments the glyphs pass.
struct CanvasCall {
    daZoza& canvas;
    Rgb colour;

    void operator()(const StrokeLine& s) const {
        canvas.xLine(s.from.X, -s.from.Y, s.to.X, -s.to.Y, colour);
    }
    void operator()(const StrokeCircle& s) const {
        canvas.xCircle(s.centre.X, -s.centre.Y, s.radius, colour);
    }
    void operator()(const StrokeArc& s) const {
        canvas.xCircle(s.centre.X, -s.centre.Y, s.radius, colour, -1, 1, s.start, s.end);
    }
};

}  // namespace

void DrawStrokes(daZoza& canvas, const std::vector<GlyphStroke>& strokes) {
    std::vector<Rgb> colours;
    colours.reserve(strokes.size());
    for (const GlyphStroke& stroke : strokes) {
        if (!isFinite(stroke)) {
            throw RunTimeError(RunTimeErrorKind::Overflow);
        }
        colours.push_back(QBColor(colourOf(stroke)));  // an index off the palette throws here
    }
    for (std::size_t k = 0; k < strokes.size(); ++k) {
        std::visit(CanvasCall{canvas, colours[k]}, strokes[k]);
    }
}

}  // namespace merivane
