#include "plot/segment_clipping.h"

#include <cmath>
#include <utility>

#include "runtime/checked_math.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

enum class Edge { None, Left, Right, Top, Bottom };

// The parametric window [t0, t1] of the segment A + t (B - A) that lies on
// the sheet, narrowed edge by edge (Liang-Barsky), with the edge that set
// each end so that a crossing can be put exactly on it.
struct Window {
    double t0 = 0.0, t1 = 1.0;
    Edge edge0 = Edge::None, edge1 = Edge::None;

    // Keeps the part where p * t <= q; false when nothing is left.
    bool keep(double p, double q, Edge edge) {
        if (p == 0.0) {
            return q >= 0.0;  // parallel to the edge: wholly on one side
        }
        const double t = q / p;
        if (p < 0.0) {
            if (t > t1) {
                return false;
            }
            if (t > t0) {
                t0 = t;
                edge0 = edge;
            }
        } else {
            if (t < t0) {
                return false;
            }
            if (t < t1) {
                t1 = t;
                edge1 = edge;
            }
        }
        return true;
    }
};

// The point at t, on the edge exactly when that edge set it.
void pointAt(const SheetRect& sheet, double ax, double ay, double dx, double dy, double t,
             Edge edge, double& x, double& y) {
    x = ax + t * dx;
    y = ay + t * dy;
    switch (edge) {
        case Edge::Left:
            x = sheet.XL;
            break;
        case Edge::Right:
            x = sheet.XR;
            break;
        case Edge::Top:
            y = sheet.YT;
            break;
        case Edge::Bottom:
            y = sheet.YB;
            break;
        case Edge::None:
            break;
    }
}

}  // namespace

bool KeepsOrientation(std::string_view layer) {
    return layer == "AssiXY" || layer == "sys:page";
}

int TagliaSegmento(const SheetRect& sheet, double& x1, double& y1, double& x2, double& y2) {
    const double ax = x1, ay = y1, bx = x2, by = y2;
    const double dx = bx - ax, dy = by - ay;
    if (!std::isfinite(dx) || !std::isfinite(dy) || (dx == 0.0 && dy == 0.0)) {
        return 0;
    }
    // Most segments of a drawing lie wholly on the sheet: nothing to cut.
    if (ax >= sheet.XL && ax <= sheet.XR && bx >= sheet.XL && bx <= sheet.XR && ay >= sheet.YT &&
        ay <= sheet.YB && by >= sheet.YT && by <= sheet.YB) {
        return 2;
    }
    Window w;
    if (!w.keep(-dx, ax - sheet.XL, Edge::Left) || !w.keep(dx, sheet.XR - ax, Edge::Right) ||
        !w.keep(-dy, ay - sheet.YT, Edge::Top) || !w.keep(dy, sheet.YB - ay, Edge::Bottom) ||
        !(w.t0 < w.t1)) {
        return 0;
    }
    double px = ax, py = ay, qx = bx, qy = by;
    if (w.t0 > 0.0) {
        pointAt(sheet, ax, ay, dx, dy, w.t0, w.edge0, px, py);
    }
    if (w.t1 < 1.0) {
        pointAt(sheet, ax, ay, dx, dy, w.t1, w.edge1, qx, qy);
    }
    if (w.t0 > 0.0 && w.t1 == 1.0) {
        // Only the second end lies on the sheet: it comes first.
        std::swap(px, qx);
        std::swap(py, qy);
    }
    x1 = px;
    y1 = py;
    x2 = qx;
    y2 = qy;
    return 2;
}

bool IntersezioneDueRette(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double& x, double& y) {
    const double dx12 = x2 - x1, dy12 = y2 - y1;
    const double dx34 = x4 - x3, dy34 = y4 - y3;
    // Each statement fails alone, as a division by zero did: a failed one
    // leaves its coordinate as it was.
    const bool xFound = Attempt([&] {
        x = Div((y3 - y1) * dx12 * dx34 + dy12 * x1 * dx34 - dy34 * x3 * dx12,
                dy12 * dx34 - dy34 * dx12);
    });
    const bool yFound = Attempt([&] {
        y = Div((x3 - x1) * dy12 * dy34 + dx12 * y1 * dy34 - dx34 * y3 * dy12,
                dx12 * dy34 - dx34 * dy12);
    });
    return xFound && yFound;
}

}  // namespace merivane
