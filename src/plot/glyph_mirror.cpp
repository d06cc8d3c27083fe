#include "plot/glyph_mirror.h"

#include <cmath>

namespace merivane {

std::optional<GlyphMirror> GlyphMirror::For(const RecordGlyph* glyph, double invX) {
    if (glyph == nullptr || !glyph->KeepsReading || invX >= 0) {
        return std::nullopt;
    }
    return GlyphMirror(*glyph);
}

namespace {

// A figure upright but for the rounded pi's residue (cos(pi/2) is about
// 2e-10) stands exactly upright: its strokes keep their exact places.
double withoutResidue(double component) {
    return std::fabs(component) < 1e-9 ? 0 : component;
}

}  // namespace

GlyphMirror::GlyphMirror(const RecordGlyph& glyph)
    : anchorX_(glyph.AnchorX),
      anchorY_(glyph.AnchorY),
      axis_(glyph.Upright),
      ux_(withoutResidue(std::cos(glyph.Upright))),
      uy_(-withoutResidue(std::sin(glyph.Upright))) {}

void GlyphMirror::point(double& x, double& y) const {
    // p' = A + 2 ((p - A) . u) u - (p - A), u the axis' unit direction.
    const double dx = x - anchorX_, dy = y - anchorY_;
    const double along = 2 * (dx * ux_ + dy * uy_);
    x = anchorX_ + along * ux_ - dx;
    y = anchorY_ + along * uy_ - dy;
}

ArcAngles GlyphMirror::arc(double start, double end) const {
    return ArcMirroredAbout(start, end, axis_);
}

ArcAngles DrawnArc(double start, double end, const std::optional<GlyphMirror>& mirror, double invX,
                   double invY) {
    if (end == 0) {
        return {0, 0};
    }
    const ArcAngles arc = mirror ? mirror->arc(start, end) : ArcAngles{start, end};
    return MirroredArc(arc.start, arc.end, invX, invY);
}

}  // namespace merivane
