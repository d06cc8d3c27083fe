#pragma once
// A point of a dial plane: origin at the foot of the orthostyle, x to the
// right of a viewer facing the dial, y up the plane (towards the north on a
// horizontal plane). The canvas's y grows downwards, so callers hand (X, -Y)
// to it.

namespace merivane {

struct PlanePoint {
    double X = 0;
    double Y = 0;
    bool operator==(const PlanePoint&) const = default;
};

}  // namespace merivane
