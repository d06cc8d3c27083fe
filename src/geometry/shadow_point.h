#pragma once
// The shadow of the orthostyle's tip: where the line through the tip along
// the sun's rays meets the dial plane. Every engine, report, numeral, zodiac
// sign and world place that puts a sun position on a dial goes through it.

#include "geometry/plane_point.h"

namespace merivane {

// A dial plane with its orthostyle, as the shadow needs it.
//
// The plane's frame: a vertical plane (inclination 0) faces the horizontal
// direction turned from the south by its declination towards the west; x runs
// to the viewer's right and y up. A plane of inclination i is that plane
// turned about its x axis by i, its top leaning away from the viewer. The
// plane is given by the zenith distance z of its normal, z = pi/2 - i, through
// its sine and cosine, so that an exactly vertical wall (sine 1, cosine 0)
// can be given without the rounding of the program's pi.
struct ShadowPlane {
    double latitude = 0;     // radians, north positive
    double declination = 0;  // radians, from the south, west positive
    double sinZ = 1;         // sine of the normal's zenith distance (1 on a vertical wall)
    double cosZ = 0;         // its cosine (0 on a vertical wall, 1 on a horizontal plane)
    double style = 0;        // length of the orthostyle, any unit: the point comes in it
};

// The plane of inclination `inclination` (radians, 0 vertical, pi/2
// horizontal), z formed as the program's pi/2 minus it, as the engines form
// it: on a wall typed vertical cos z is then about 1e-10, not 0.
ShadowPlane InclinedPlane(double latitude, double declination, double inclination, double style);

// An exactly vertical wall: sine 1, cosine 0. A sun in the wall's plane then
// gives a denominator of exactly 0 rather than a huge finite point.
ShadowPlane VerticalWall(double latitude, double declination, double style);

// The plane's fixed terms as the shadow takes them: the sines and cosines of
// its latitude, declination and normal's zenith distance. A line projects
// hundreds of suns onto one plane, so they are taken once, not per sun.
struct PlaneTerms {
    double sinPhi = 0, cosPhi = 1;  // of the latitude
    double sinD = 0, cosD = 1;      // of the declination
    double sinZ = 1, cosZ = 0;      // of the normal's zenith distance
    double style = 0;               // the orthostyle, any unit
};
PlaneTerms TermsOf(const ShadowPlane& plane);

// The terms of the last plane asked for, kept until another is asked for:
// the plane of inclination `inclination` (radians) as InclinedPlane forms it.
class InclinedPlaneTerms {
public:
    const PlaneTerms& of(double latitude, double declination, double inclination, double style);

private:
    double latitude_ = 0, declination_ = 0, inclination_ = 0, style_ = 0;
    bool taken_ = false;
    PlaneTerms terms_;
};

// The sun's ray through the tip in the plane's frame, over the cosine of the
// sun's declination: (x, y, -across), a vector of length 1 / |cos d|, runs
// from the tip towards its shadow (a x / across, a y / across).
struct TipRay {
    double x = 0, y = 0;
    // The sun's direction dotted with the plane's normal, over the cosine
    // of the declination: the shadow's denominator.
    double across = 0;
    // The rays run along the plane, so that the shadow lies at infinity:
    // `across` is 0, or a residue of the ray's length.
    bool alongPlane() const;
};

// The ray of the sun at declination d and hour angle t (radians; d north
// positive, t 0 on the meridian and positive towards the west).
TipRay RayOfSun(const ShadowPlane& plane, double d, double t);
TipRay RayOfSun(const PlaneTerms& plane, double d, double t);

// The line that the plane through the tip and two rays cuts from the dial
// plane, and where it lies, each on the zero that makes it so (a residue of
// the size of the plane's normal): at infinity (that plane runs parallel to
// the dial), upright or level (parallel to the y or the x axis, so that it
// meets no chosen vertical or horizontal line).
struct LineOnPlane {
    bool atInfinity = false;
    bool upright = false;
    bool level = false;
    // The normal of the plane through the tip: the line's points (X, Y)
    // satisfy nx X + ny Y = a nz, a the orthostyle.
    double nx = 0, ny = 0, nz = 0;
};
LineOnPlane LineThroughRays(const TipRay& first, const TipRay& second);

// Where the line meets the horizontal line y = yL, and the vertical line
// x = xL, in the unit of the orthostyle `style`; kAtInfinity where it runs
// parallel to that line or lies at infinity. The point comes from the suns
// themselves, so it keeps its digits where the dial centre lies at infinity.
// Throws RunTimeError when it overflows.
double LineAbscissaAt(const LineOnPlane& line, double style, double yL);
double LineOrdinateAt(const LineOnPlane& line, double style, double xL);

// The hour line of hour angle t: the line of the suns of every declination
// at t.
LineOnPlane HourLineOnPlane(const ShadowPlane& plane, double t);

// The tip's shadow of one sun position and the side of the plane the sun is
// on.
struct TipShadow {
    PlanePoint point;  // in the unit of the orthostyle
    // The sun's direction dotted with the plane's normal, over the cosine of
    // the declination. For a sun behind the plane the point is where the line
    // through the tip parallel to the rays meets the plane, where no shadow
    // falls.
    double denominator = 0;
    // The cosine of the declination: negative past the poles, where a day
    // line typed at 90 degrees lies with the program's pi.
    double cosDeclination = 1;
    // The sun stands in front of the plane: the dot product itself is
    // positive.
    bool sunInFront() const { return denominator * cosDeclination > 0; }
};

// The shadow of the sun at declination d and hour angle t (radians; d north
// positive, t 0 on the meridian and positive towards the west). Throws
// RunTimeError when the rays run parallel to the plane (denominator 0) or a
// coordinate overflows.
TipShadow ShadowOfTip(const ShadowPlane& plane, double d, double t);
TipShadow ShadowOfTip(const PlaneTerms& plane, double d, double t);

// Whether the sun at declination d and hour angle t sends its rays along the
// plane, so that the tip's shadow lies at infinity (TipRay::alongPlane).
bool RaysAlongPlane(const ShadowPlane& plane, double d, double t);

}  // namespace merivane
