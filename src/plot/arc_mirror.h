#pragma once
// Mirroring an arc with its centre when the drawing is inverted, so that an
// inverted arc is the mirror image of the arc, not the same arc about the
// mirrored centre.

namespace merivane {

struct ArcAngles {
    double start = 0, end = 0;  // radians, counterclockwise as seen on paper
    bool operator==(const ArcAngles&) const = default;
};

// The angles of the arc from start to end after multiplying x by invX and y by
// invY (each +1 or -1). A mirror turns the arc's direction, so its ends swap:
// about the y axis (invX -1) they become pi - end, pi - start; about the x
// axis (invY -1) 2 pi - end, 2 pi - start. Each result is folded into
// (0, 2 pi], never 0, because an end angle of 0 means a whole circle. A
// negative angle (its radius drawn as well) keeps its sign at the end it
// moves to. Angles of a whole circle (end 0) come back unchanged.
ArcAngles MirroredArc(double start, double end, double invX, double invY);

// The angles of the arc from start to end mirrored about a line through its
// centre at the angle `axis` (radians, counterclockwise on paper): 2 axis -
// end, 2 axis - start, folded and keeping their radius flags as above. A
// whole circle's angles (end 0) come back unchanged.
ArcAngles ArcMirroredAbout(double start, double end, double axis);

}  // namespace merivane
