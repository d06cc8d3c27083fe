#pragma once
// The hemispheres of a dial. A dial south of the equator is computed and drawn
// as the northern dial of the same latitude in absolute value (its twin),
// which the user mirrors with "Invert X" once it is drawn. The latitude keeps
// its sign where it is typed and stored.
//
// In the twin a sun of declination d stands where the real dial's sun of
// declination -d does (the same hour angle): a true declination enters the
// twin multiplied by the hemisphere.
//
// Three questions decide how a run draws and labels a dial, and one record,
// DialHemispheres, answers them all: is the dial drawn as its northern twin,
// which hemisphere is the real place in, and which is the equivalent wall's
// that "Trasforma" wrote. A run computes it once (RunContext::hemispheres)
// and every table, notice and generator asks it.

#include <optional>

namespace merivane {

// The hemisphere of a latitude (degrees, north positive): -1 south of the
// equator, +1 on it and north of it. A latitude within the rounding residue
// the rounded pi leaves (WholeDegreesWhereResidue) of 0 lies on the equator,
// as a typed 0 does: a wall computed on the equator is northern, on
// whichever side the residue puts it.
int HemisphereOfLatitude(double degrees);

// A typed latitude and the hemisphere it names.
struct DialLatitude {
    double typed = 0;    // degrees, north positive, as typed
    int hemisphere = 1;  // HemisphereOfLatitude(typed)

    // The northern latitude the dial is computed for: |typed|, degrees; a
    // southern dial's twin's.
    double northern() const;
    // A true declination of the sun (degrees or radians) as the twin takes it.
    double twinDeclination(double trueDeclination) const { return hemisphere * trueDeclination; }
};

DialLatitude DialLatitudeOf(double typedDegrees);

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

    bool transformed() const { return wall.has_value(); }
    bool drawnAsTwin() const { return drawing < 0; }
    // The equivalent wall lies on the other side of the equator from the real
    // place: that of a roof facing the pole whose face looks higher than the
    // pole stands, as a north-facing roof inclined 45 degrees at 30 N.
    bool wallAcrossTheEquator() const { return place * wall.value_or(place) < 0; }
    // The sign of the declination at which the drawing holds the real place's
    // summer solstice sun: +1 where its day line of +23.445 degrees is the
    // summer's (a northern dial, and the twin of a southern one), -1 where it
    // is the winter's (a wall drawn across the equator from its place). Every
    // table names its seasons by this.
    int summerOnDrawing() const { return drawing * place; }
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
