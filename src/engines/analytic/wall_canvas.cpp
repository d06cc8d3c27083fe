#include "engines/analytic/wall_canvas.h"

#include "app/session.h"
#include "runtime/palette.h"

namespace merivane {

void DotOnWall(Session& app, PlanePoint p, int colour) {
    app.frmIX.daZoza1.xPset(p.X, -p.Y, QBColor(colour));
}

}  // namespace merivane
