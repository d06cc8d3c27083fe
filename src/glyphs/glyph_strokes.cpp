/*
 * Records a glyph's strokes by placing glyph-unit geometry through the pen's frame and appending
 * the results in call order. Chains are expanded into chords here, each chord's direction and
 * colour chosen from its place in the run and from any override. True arcs have their angles
 * turned and folded before they are stored.
 */
#include "glyphs/glyph_strokes.h"

#include <algorithm>

namespace merivane {

namespace {

// A linear search that returns the first override for the chord; a later override for the same
// chord is never consulted.
const ChordOverride* overrideOf(const ChordChain& chain, int chord) {
    const auto found = std::find_if(chain.overrides.begin(), chain.overrides.end(),
                                    [chord](const ChordOverride& o) { return o.chord == chord; });
    return found == chain.overrides.end() ? nullptr : &*found;
}

}  // namespace

void GlyphPen::line(GlyphPoint from, GlyphPoint to, int colour) {
    line(frame_.place(from), frame_.place(to), colour);
}

void GlyphPen::line(PlanePoint from, PlanePoint to, int colour) {
    strokes_.push_back(StrokeLine{from, to, colour});
}

void GlyphPen::chain(const ChordChain& chain) {
    // Zero or negative chord counts give no strokes, which also keeps the division by chords below
    // from being by zero.
    if (chain.chords < 1) {
        return;
    }
    std::vector<PlanePoint> points;
    points.reserve(chain.chords + 1);
    for (int j = 0; j <= chain.chords; ++j) {
        // All points are computed before drawing so that a run from the end can index them; for
        // example, start 0, sweep -pi and 8 chords step by -pi/8.
        const double theta = chain.start + j * chain.sweep / chain.chords;
        points.push_back(frame_.onCircle(chain.centre, chain.radius, theta));
    }
    const bool fromEnd = chain.run == ChainRun::FromEnd;
    for (int step = 1; step <= chain.chords; ++step) {
        // From the end with 8 chords, step 1 is chord 8; its earlierPlace is 8 - 7 = 1, which is
        // odd, so that chord is passed from P8 to P7.
        const int j = fromEnd ? chain.chords + 1 - step : step;
        // The place in the run of P(j-1), the chord's earlier end.
        const int earlierPlace = fromEnd ? chain.chords - (j - 1) : j - 1;
        const ChordOverride* special = overrideOf(chain, j);
        bool earlierFirst = earlierPlace % 2 == 0;
        int colour = chain.colour;
        if (special != nullptr) {
            // An override replaces only the fields it sets: Ends keeps the chain colour, and
            // Colour keeps the even-place alternation.
            earlierFirst = special->earlierEndFirst.value_or(earlierFirst);
            colour = special->colour.value_or(colour);
        }
        const PlanePoint& earlier = points[j - 1];
        const PlanePoint& later = points[j];
        line(earlierFirst ? earlier : later, earlierFirst ? later : earlier, colour);
    }
}

void GlyphPen::lines(std::span<const GlyphLine> table) {
    for (const GlyphLine& stroke : table) {
        line(stroke);
    }
}

void GlyphPen::chains(std::span<const ChordChain> table) {
    for (const ChordChain& row : table) {
        chain(row);
    }
}

void GlyphPen::circle(GlyphPoint centre, double r, int colour) {
    strokes_.push_back(StrokeCircle{frame_.place(centre), frame_.dialLength(r), colour});
}

void GlyphPen::arc(GlyphPoint centre, double r, int colour, double start, double end) {
    strokes_.push_back(StrokeArc{frame_.place(centre), frame_.dialLength(r), colour, start, end});
}

void GlyphPen::trueArc(GlyphPoint centre, double r, int colour, double start, double end) {
    // The start and end are folded separately, so a folded arc can end below its start, and
    // exactly 0 and 2 pi stay distinct.
    arc(centre, r, colour, FoldedOnce(frame_.dialAngle(start)), FoldedOnce(frame_.dialAngle(end)));
}

void GlyphPen::point(GlyphPoint at, int colour) {
    strokes_.push_back(StrokePoint{frame_.place(at), colour});
}

}  // namespace merivane
