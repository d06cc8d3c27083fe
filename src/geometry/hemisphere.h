#pragma once
// The hemispheres of a dial. A dial south of the equator is computed and drawn
// as the northern dial of the same latitude in absolute value (its twin),
// which the user mirrors with "Invert X" once it is drawn. The latitude keeps
// its sign where it is typed and stored.
//
// Three questions decide how a run draws and labels a dial: is the dial drawn
// as its northern twin, which hemisphere is the real place in, and which is
// the equivalent wall's that "Trasforma" wrote. DialHemispheres answers them;
// a run holds it in its RealSky (geometry/real_sky.h), which converts the
// real sun to the drawing's.

#include <optional>

namespace merivane {

// The hemisphere of a latitude (degrees, north positive): -1 south of the
// equator, +1 on it and north of it. A latitude within the rounding residue
// the rounded pi leaves (WholeDegreesWhereResidue) of 0 lies on the equator,
// as a typed 0 does: a wall computed on the equator is northern, on
// whichever side the residue puts it.
int HemisphereOfLatitude(double degrees);

// The hemispheres of one dial: +1 north (the equator included), -1 south.
struct DialHemispheres {
    // The real place's: that of the latitude typed, on a transformed dial the
    // latitude "Trasforma" read.
    int place = 1;
    // The equivalent wall's, as "Trasforma" computed it (the box shows its
    // latitude to five decimals only); none where the dial in the boxes is not
    // a transformed one.
    std::optional<int> wall;
    // -1 where the dial is drawn as its northern twin, which "Invert X" turns
    // into the real dial: the drawing holds each real sun at the opposite
    // declination. A typed southern dial is; so is a transformed inclined
    // plane whose equivalent wall lies south of the equator, and a level
    // plane of a southern place, whose wall "Trasforma" writes from the
    // northern twin's latitude.
    int drawing = 1;

    // The hemisphere of the plane the boxes hold: the equivalent wall's on
    // a transformed dial, the place's on any other.
    int boxes() const { return wall.value_or(place); }
    bool transformed() const { return wall.has_value(); }
    bool drawnAsTwin() const { return drawing < 0; }
    // The equivalent wall lies on the other side of the equator from the real
    // place: that of a roof facing the pole whose face looks higher than the
    // pole stands, as a north-facing roof inclined 45 degrees at 30 N.
    bool wallAcrossTheEquator() const { return place * wall.value_or(place) < 0; }
};

// The hemisphere of the exact wall of a document, kept as `kept` (its sign)
// for the wall at `latitude` and `declination` (degrees). A wall on the
// equator kept as a southern one and facing due east or west is the same wall
// as the northern one of the same declination (its facing, turned, is 90
// degrees again): it is read northern, as the transformation writes it now.
// Any other wall keeps the form its declination box holds, as the northern
// wall of that declination would be the plane's other face.
int KeptWallHemisphere(double latitude, double declination, double kept);

}  // namespace merivane
