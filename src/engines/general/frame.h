#pragma once
// The frame of the chosen lines: the rectangle between the lines x = x0,
// y = y0, x = x1 and y = y1 typed in the main window, which bounds what the
// general generator's line routines draw, and DisegnaCornice, which draws it.

#include "app/run_context.h"

namespace merivane {

struct DialInputs;

// The four chosen lines in metres in the dial plane (y upwards). x0 and x1
// are the left and right bounds, y1 and y0 the lower and upper ones; nothing
// orders them, so a frame with x0 >= x1 or y1 >= y0 contains no point.
struct DialFrame {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;

    // The frame rule: strictly inside on all four sides.
    bool contains(double X, double Y) const { return x0 < X && X < x1 && y1 < Y && Y < y0; }
};

// The chosen lines of the record (frameX0, frameX1, frameY0, frameY1) times
// `unitFactor`. A box that cannot be read leaves its bound at 0.
DialFrame ReadFrame(const DialInputs& in, double unitFactor);

// The same from the run's record, times the unit factor the dial state
// holds.
DialFrame ReadFrame(const RunContext& run);

// Draws the frame rectangle on the layer "Cornice" (stored, white, outlined),
// with the ordinates negated like every item of the dial. It uses the unit
// factor its caller left in the dial state.
void DisegnaCornice(const RunContext& run, const DialInputs& in);

}  // namespace merivane
