#pragma once
// Clipping of a segment to the sheet, and the crossing of two straight lines.
// Both work in world metres, y growing downwards.

#include <string_view>

namespace merivane {

// Whether the screen draws the items of a layer without the invert factors:
// the axes ("AssiXY") and the page outlines ("sys:page") keep their place.
bool KeepsOrientation(std::string_view layer);

// The sheet in world coordinates taken after the invert factors: x from XL
// (left edge, -ShiftX) to XR (QuadranteL - ShiftX), y from YT (top edge,
// -ShiftY) to YB (QuadranteH - ShiftY). Its edges belong to it.
struct SheetRect {
    double XL = 0, YT = 0, XR = 0, YB = 0;
};

// Replaces the ends (x1, y1), (x2, y2) by those of the part of the segment
// that lies on the sheet and returns 2, or returns 0 and leaves them as they
// were when no part of positive length lies on it (a segment beside the
// sheet, one that only touches a corner, one of zero length). When exactly one
// end lies on the sheet, that end comes back first and the piece runs from
// it to the edge towards the other end; otherwise the piece keeps the
// segment's direction. A crossing lies exactly on its edge.
int TagliaSegmento(const SheetRect& sheet, double& x1, double& y1, double& x2, double& y2);

// The crossing (x, y) of the line through (x1, y1), (x2, y2) with the line
// through (x3, y3), (x4, y4), wherever it lies on them. False, with x and y
// unchanged, when the lines are parallel or the two points of a line
// coincide.
bool IntersezioneDueRette(double x1, double y1, double x2, double y2, double x3, double y3,
                          double x4, double y4, double& x, double& y);

}  // namespace merivane
