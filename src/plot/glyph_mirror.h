#pragma once
// What keeps a figure readable on a drawing that "Invert X" mirrors: before
// the drawing's own inversion, the figure is mirrored about its upright axis
// through its anchor. The two mirrors together move the anchor to its
// mirrored place and leave the strokes as they were written (turned the other
// way for a figure that is not upright).

#include <optional>

#include "plot/arc_mirror.h"
#include "plot/display_lists.h"

namespace merivane {

class GlyphMirror {
public:
    // The mirror of a figure that keeps reading on a drawing whose x is
    // inverted (invX -1); none otherwise, where a figure is drawn and
    // mirrored like every other item.
    static std::optional<GlyphMirror> For(const RecordGlyph* glyph, double invX);

    // A point in world metres as stored (y downwards), mirrored in place.
    void point(double& x, double& y) const;
    // The angles of an arc about a mirrored centre (radians, counterclockwise
    // on paper).
    ArcAngles arc(double start, double end) const;

private:
    explicit GlyphMirror(const RecordGlyph& glyph);

    double anchorX_, anchorY_;
    // The upright axis: its angle on paper and its direction in the stored
    // coordinates, whose y grows downwards.
    double axis_;
    double ux_, uy_;
};

// The angles an arc is drawn with (radians, counterclockwise on paper): those
// of its figure's mirror, when there is one, then the drawing's inversion
// (MirroredArc). An end angle of 0 draws a whole circle: {0, 0}.
ArcAngles DrawnArc(double start, double end, const std::optional<GlyphMirror>& mirror, double invX,
                   double invY);

}  // namespace merivane
