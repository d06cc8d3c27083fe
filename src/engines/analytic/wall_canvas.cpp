/*
 * Sets a dot for a wall point on the plot, negating y for the canvas's downward axis.
 */
#include "engines/analytic/wall_canvas.h"

#include "app/run_context.h"
#include "plot/da_zoza.h"
#include "runtime/palette.h"

namespace merivane {

void DotOnWall(const RunContext& run, PlanePoint p, int colour) {
    run.plot.xPset(p.X, -p.Y, QBColor(colour));
}

}  // namespace merivane
