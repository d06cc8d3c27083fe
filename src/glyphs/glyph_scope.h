#pragma once
// One figure on the plot control: the strokes a glyph routine draws while a
// GlyphScope lives are stored as one figure (RecordGlyph), so that "Invert X"
// can keep a southern dial's figures readable.

#include "geometry/plane_point.h"

namespace merivane {

class RunContext;
class daZoza;

class GlyphScope {
public:
    // The figure stands at `anchor` (dial metres, y up) upright along
    // `upright` (radians, counter-clockwise from +x). It keeps reading on a
    // mirrored drawing when the last run drew its dial as the northern twin
    // (RealSkyOfLastDrawing), which the user mirrors with "Invert X".
    GlyphScope(const RunContext& run, PlanePoint anchor, double upright);
    ~GlyphScope();
    GlyphScope(const GlyphScope&) = delete;
    GlyphScope& operator=(const GlyphScope&) = delete;

private:
    daZoza& plot_;
};

}  // namespace merivane
