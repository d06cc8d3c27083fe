#pragma once
// The lines the generators draw across the sheet: the axes through the foot
// of the orthostyle, the four chosen lines x = x0, y = y0, x = x1, y = y1,
// and their labels.

#include <optional>

#include "app/run_context.h"

namespace merivane {

struct DialInputs;

// Draws the axes in white when the record's axes box (ckAssi) is ticked:
// y = 0 across the sheet's width about the origin and x = 0 from
// -2 PlotShiftY to 2 PlotShiftY.
void DrawAxes(const RunContext& run, const DialInputs& in);

// The chosen lines in metres as the reference lines read them; a box that
// cannot be read has no line and no label.
struct ReferenceLines {
    std::optional<double> y0, y1, x0, x1;
};

// Draws y = y0 (bright red), y = y1 (dark red) across the sheet's width
// about the origin and x = x0 (bright red), x = x1 (dark red) from
// -PlotShiftY to 2 PlotShiftY on the canvas, in that order, each the
// record's number (frameY0, frameY1, frameX0, frameX1) times the unit factor
// of the dial state.
ReferenceLines DrawReferenceLines(const RunContext& run, const DialInputs& in);

// Writes each line's typed number (the number-to-text rule: " .5", "-.8")
// where the line meets the other axis, in the present text colour, stored;
// "Invert X" and "Invert Y" move each label with its line.
void LabelReferenceLines(const RunContext& run, const ReferenceLines& lines);

}  // namespace merivane
