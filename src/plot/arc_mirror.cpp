#include "plot/arc_mirror.h"

#include <cmath>

#include "runtime/constants.h"

namespace merivane {

namespace {

// An angle folded into (0, 2 pi], with the sign of the angle it was given (the
// radius flag of a negative angle).
double folded(double angle, bool radius) {
    double a = std::fmod(angle, TwoPi);
    if (a <= 0.0) {
        a += TwoPi;
    }
    return radius ? -a : a;
}

// One mirror: the new start is base - |end|, the new end base - |start|.
ArcAngles mirrored(ArcAngles arc, double base) {
    return ArcAngles{folded(base - std::abs(arc.end), arc.end < 0.0),
                     folded(base - std::abs(arc.start), arc.start < 0.0)};
}

}  // namespace

ArcAngles MirroredArc(double start, double end, double invX, double invY) {
    ArcAngles arc{start, end};
    if (end == 0.0) {
        return arc;
    }
    if (invX < 0.0) {
        arc = mirrored(arc, Pi);
    }
    if (invY < 0.0) {
        arc = mirrored(arc, TwoPi);
    }
    return arc;
}

ArcAngles ArcMirroredAbout(double start, double end, double axis) {
    if (end == 0.0) {
        return {start, end};
    }
    return mirrored({start, end}, 2 * axis);
}

}  // namespace merivane
