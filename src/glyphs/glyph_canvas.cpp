/*
 * Turns a glyph's placed strokes into plot-control calls in two passes. The first pass checks
 * every stroke for finite numbers and resolves its palette colour. The second pass issues the
 * canvas calls with each ordinate negated. The StrokeFailure mode decides whether a bad stroke
 * stops everything before any drawing, is skipped, or cuts the glyph off partway.
 */
#include "glyphs/glyph_canvas.h"

#include <optional>

#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
#include "runtime/palette.h"
#include "runtime/run_time_error.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

// Every double the alternative carries goes through AllFinite; the int colour is left to the
// palette lookup.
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
        bool operator()(const StrokePoint& s) const { return AllFinite({s.at.X, s.at.Y}); }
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
    void operator()(const StrokePoint& s) const { canvas.xPset(s.at.X, -s.at.Y, colour); }
};

// The palette colour of a stroke that can be drawn; none for one that cannot.
std::optional<Rgb> drawableColour(const GlyphStroke& stroke) {
    // A non-finite stroke never reaches QBColor.
    if (!isFinite(stroke)) {
        return std::nullopt;
    }
    std::optional<Rgb> colour;
    // colour is set only if the QBColor call inside Attempt runs to the assignment; otherwise it
    // stays empty, which the caller treats the same as a non-finite stroke.
    Attempt([&] { colour = QBColor(colourOf(stroke)); });
    return colour;
}

}  // namespace

void DrawStrokes(daZoza& canvas, const std::vector<GlyphStroke>& strokes, StrokeFailure onFailure) {
    std::vector<std::optional<Rgb>> colours;
    colours.reserve(strokes.size());
    for (const GlyphStroke& stroke : strokes) {
        colours.push_back(drawableColour(stroke));
        // NothingDrawn throws here in the first pass, before any canvas call, so one failing
        // stroke leaves the canvas untouched.
        if (!colours.back() && onFailure == StrokeFailure::NothingDrawn) {
            throw RunTimeError(RunTimeErrorKind::Overflow);
        }
    }
    // In the second pass StrokeSkipped passes over empty colours. GlyphEnds throws at the first
    // empty one, after strokes 0 to k-1 have already gone to the canvas.
    for (std::size_t k = 0; k < strokes.size(); ++k) {
        if (colours[k]) {
            std::visit(CanvasCall{canvas, *colours[k]}, strokes[k]);
        } else if (onFailure == StrokeFailure::GlyphEnds) {
            throw RunTimeError(RunTimeErrorKind::Overflow);
        }
    }
}

}  // namespace merivane
