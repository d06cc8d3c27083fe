#pragma once
// How the analytic engine's routines hand a point of the wall (y up) to the
// plot control, whose y grows downwards.

#include "geometry/plane_point.h"

namespace merivane {

class RunContext;

// A stored dot at (x, -y) in palette colour `colour`, with the canvas's
// default store flag and layer; the canvas drops it off the sheet.
void DotOnWall(const RunContext& run, PlanePoint p, int colour);

}  // namespace merivane
