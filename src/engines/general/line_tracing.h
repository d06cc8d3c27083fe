#pragma once
// How the line routines trace a line: each sample of the sun's position is
// projected onto the plane and joined to the sample before it by a stored
// segment when both are shadows of suns that light the plane (above the
// horizon, in front of the plane) and the new sample lies inside the frame of
// the chosen lines.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/run_context.h"
#include "engines/general/frame.h"
#include "engines/general/projection.h"
#include "geometry/lit_side.h"
#include "runtime/colour.h"

namespace merivane {

struct DatiQuadrante;

// The forms of the horizon rule a line family chooses.
enum class HorizonRule {
    Full,           // below the horizon ordinate on a plane short of horizontal, above it otherwise
    FirstCaseOnly,  // the first case only: below it on a plane short of horizontal
    None,           // no test
};

// The horizon rule for a sample at ordinate Y (metres) on a plane of
// inclination i (radians) whose horizon lies at ordinate H (metres). A sample
// exactly on the horizon passes; with no horizon every sample passes.
// Horizontal means i >= pi/2 with the program's pi, which 90 degrees
// converted with the same pi equals exactly.
bool PassesHorizonRule(HorizonRule rule, double Y, double i, std::optional<double> H);

// Where the horizon line of a run whose horizon ordinate is `horizon`
// (metres) is drawn: there, none on a plane first entered as horizontal
// (facing up or down), which has no horizon line, and none when the run
// could not compute it.
std::optional<double> HorizonLineOf(const DatiQuadrante& dati, std::optional<double> horizon);

// How a segment goes to the plot control: palette colour, or an explicit RGB
// value in its place, width (0 keeps the output's own) and layer.
struct SegmentStyle {
    SegmentStyle() = default;
    SegmentStyle(int colour, int width, std::string layer)
        : colour(colour), width(width), layer(std::move(layer)) {}

    int colour = 15;
    int width = 1;
    std::string layer = "Line";
    std::optional<Rgb> rgb;

    // The RGB value the segment is drawn in.
    Rgb colourValue() const;
};

// What a segment must pass to be drawn: its newer end strictly inside the
// frame; the horizon rule against the horizon ordinate (metres; none: every
// sample passes) on a plane of inclination `inclination` (radians), on the
// newer end or on both; and a rule of the line's own on its two ends.
struct SegmentRules {
    using EndsRule = std::function<bool(const PlanePoint& newer, const PlanePoint& older)>;

    DialFrame frame;
    HorizonRule horizon = HorizonRule::Full;
    double inclination = 0;
    std::optional<double> horizonOrdinate;
    bool horizonOnBothEnds = false;
    EndsRule alsoRequired;

    bool pass(const PlanePoint& newer, const PlanePoint& older) const;
};

// The line state of one call of a line routine: the samples of the line being
// traced (indices 1 to 10 000 unless the routine asks for more; no line of the
// general generator has more than 3 653) and the counter of the last one.
class LineState {
public:
    static constexpr int kLastIndex = 10000;

    LineState() = default;
    // A line of at most lastIndex samples.
    explicit LineState(int lastIndex) : lastIndex_(lastIndex) {}

    // Stores p (metres) as the line's next sample and, from the second sample
    // on, draws the segment from it back to the sample before when it lies
    // inside the frame (the earlier sample is not tested). The segment goes to
    // the plot control's xLine, new end first, in palette colour `colour`,
    // width 1, stored on `layer`.
    //
    // A missing sample (empty p: no shadow of a lit sun) is kept as missing:
    // neither its segment nor the next one, which would end on it, is drawn.
    void addSample(const RunContext& run, const DialFrame& frame,
                   const std::optional<PlanePoint>& p, int colour, const std::string& layer);

    // The same with the rules and the style the caller gives: from the
    // second sample on, the segment back to the sample before is drawn in
    // `style` when it passes `rules`. A missing sample is kept as missing.
    void addSample(const RunContext& run, const std::optional<PlanePoint>& p,
                   const SegmentRules& rules, const SegmentStyle& style);

    // addSample with the tip's shadow of the sun at (d, t) (radians) on the
    // plane of the dial state (LitProiezioneSole) where that sun lights it by
    // `side`; a sun that does not, or whose shadow cannot be computed, is a
    // missing sample. So every stroke joins two lit shadows: a line stops at
    // its last lit sample before the horizon or the plane's edge.
    void TracciaCampione(const RunContext& run, const DialFrame& frame, const LitSide& side,
                         double d, double t, int colour, const std::string& layer);

    // Ends the current line: the next sample starts a new one.
    void endLine() { j_ = 0; }

    // The index of the last sample of the current line (0 before the first).
    int j() const { return j_; }

private:
    // Stores p as the next sample; the sample before it when a segment can
    // join the two (both projected, p not the line's first).
    std::optional<PlanePoint> store(const std::optional<PlanePoint>& p);

    // A segment joins a sample only to the one before it, so only the latest
    // is kept (empty when it was not projected), not the whole line.
    int lastIndex_ = kLastIndex;
    std::optional<PlanePoint> latest_;
    int j_ = 0;
};

}  // namespace merivane
