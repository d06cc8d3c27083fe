#pragma once
// The strokes of a glyph, placed on the dial plane: straight lines (a chord
// of an arc is one too), whole circles, circular arcs and single points, each
// in a palette colour. A GlyphPen places what a glyph's tables give in glyph
// units through its frame and keeps the strokes in drawing order;
// DrawStrokes (glyph_canvas.h) hands them to the canvas.
//
// A circular arc of a glyph is usually drawn as a chord chain: equal chords
// between points at equal steps of angle. Each glyph table gives a chain as a
// row (ChordChain); where one chord differs from its chain (its colour, or
// the order in which its two ends are passed), an override for it.

#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "geometry/plane_point.h"
#include "glyphs/glyph_frame.h"

namespace merivane {

// A straight stroke from `from` to `to` (dial plane, metres, y up).
struct StrokeLine {
    PlanePoint from, to;
    int colour = 0;  // palette index 0..15
};

// A whole circle (the canvas's four-argument circle).
struct StrokeCircle {
    PlanePoint centre;
    double radius = 0;  // metres, never negative
    int colour = 0;
};

// A true arc of the canvas from the dial angle `start` to `end` (radians,
// counter-clockwise on the dial), no fill, aspect 1.
struct StrokeArc {
    PlanePoint centre;
    double radius = 0;
    int colour = 0;
    double start = 0, end = 0;
};

// A single point (the canvas's three-argument point).
struct StrokePoint {
    PlanePoint at;
    int colour = 0;
};

using GlyphStroke = std::variant<StrokeLine, StrokeCircle, StrokeArc, StrokePoint>;

// One chord that differs from the rest of its chain.
struct ChordOverride {
    // Chord `chord` (1 to the number of chords) in a palette colour of its own.
    static ChordOverride Colour(int chord, int colour) { return {chord, colour, std::nullopt}; }
    // Chord `chord` passed from P(j-1) (true) or from Pj (false) first.
    static ChordOverride Ends(int chord, bool earlierEndFirst) {
        return {chord, std::nullopt, earlierEndFirst};
    }

    int chord = 0;
    std::optional<int> colour;
    std::optional<bool> earlierEndFirst;
};

// Where a chain's drawing starts.
enum class ChainRun {
    FromStart,  // chords 1 to n, from P0 on
    FromEnd,    // chords n down to 1, from Pn back to P0
};

// A circular arc drawn as `chords` chords: chain point Pj lies at the glyph
// angle start + (j sweep) / chords, j = 0 to chords, on the circle of
// `radius` about `centre` (glyph units; angles in radians from +u towards +v,
// a negative sweep running clockwise on the upright glyph). Chord j joins
// P(j-1) and Pj. The chords are drawn along the run, and each is passed from
// the end at an even place of the run (its first point being place 0):
// from the start P0->P1, P2->P1, P2->P3, P4->P3, ...; from the end of six
// chords P6->P5, P4->P5, P4->P3, ..., P0->P1; unless an override says
// otherwise.
struct ChordChain {
    // A chain running clockwise on the upright glyph from the glyph angle
    // `first` through the sweep `sweep` (radians, not negative): Pj at
    // first - (j sweep) / chords.
    static ChordChain Clockwise(GlyphPoint centre, double radius, double first, double sweep,
                                int chords, int colour, std::vector<ChordOverride> overrides = {}) {
        return {centre, radius, first, -sweep, chords, colour, std::move(overrides)};
    }

    ChordChain(GlyphPoint centre, double radius, double start, double sweep, int chords, int colour,
               std::vector<ChordOverride> overrides = {})
        : centre(centre),
          radius(radius),
          start(start),
          sweep(sweep),
          chords(chords),
          colour(colour),
          overrides(std::move(overrides)) {}

    GlyphPoint centre;
    double radius;
    double start;
    double sweep;
    int chords;
    int colour;  // palette index of every chord without an override
    std::vector<ChordOverride> overrides;
    ChainRun run = ChainRun::FromStart;

    // The same chain drawn from its end back to its start.
    ChordChain fromEnd() const {
        ChordChain reversed = *this;
        reversed.run = ChainRun::FromEnd;
        return reversed;
    }
};

// A straight stroke of a glyph's table: two glyph points and a palette
// colour.
struct GlyphLine {
    GlyphPoint from, to;
    int colour = 0;
};

class GlyphPen {
public:
    explicit GlyphPen(const GlyphFrame& frame) : frame_(frame) {}

    const GlyphFrame& frame() const { return frame_; }

    // A straight stroke between two glyph points.
    void line(GlyphPoint from, GlyphPoint to, int colour);
    // A straight stroke between two dial points already placed.
    void line(PlanePoint from, PlanePoint to, int colour);
    void line(const GlyphLine& stroke) { line(stroke.from, stroke.to, stroke.colour); }
    // The chords of a chain, in the order of its run.
    void chain(const ChordChain& chain);
    // A glyph's table of strokes or of chains, row by row.
    void lines(std::span<const GlyphLine> table);
    void chains(std::span<const ChordChain> table);
    // A whole circle of radius r (glyph units) about a glyph point.
    void circle(GlyphPoint centre, double r, int colour);
    // A true arc between two dial angles the glyph has formed (see
    // GlyphFrame::dialAngle).
    void arc(GlyphPoint centre, double r, int colour, double start, double end);
    // A true arc from the glyph angle `start` to `end` (radians from +u
    // towards +v): each turned to the dial (GlyphFrame::dialAngle) and then
    // folded once (FoldedOnce), the start and the end apart.
    void trueArc(GlyphPoint centre, double r, int colour, double start, double end);
    // A single point at a glyph point.
    void point(GlyphPoint at, int colour);

    const std::vector<GlyphStroke>& strokes() const { return strokes_; }

private:
    GlyphFrame frame_;
    std::vector<GlyphStroke> strokes_;
};

}  // namespace merivane
