#pragma once
// The vertical wall that carries the same dial as an inclined plane: the
// wall at the place whose vertical lies in the plane, along the plane's line
// of greatest slope. The transformation writes it into the main window; the
// equivalent-dial report prints it; the hour numerals added to a drawing of
// the plane stand on it.

#include "geometry/hemisphere.h"

namespace merivane {

// The wall as it stands in the sky, for any plane (latitude phi, wall
// declination D and inclination i, radians): its zenith is the plane's line
// of greatest slope (the y axis), its face the plane's face. Each angle is
// taken from both of its components, so it holds at the poles, on a plane
// turned upside down (i = 180 degrees) and on one that holds the polar axis
// as well as anywhere else; the residues the rounded pi leaves in cos 90
// degrees and sin 180 degrees count as the zeros they stand for.
struct WallInTheSky {
    double latitude = 0;  // phi1: the y axis's height over the equator, signed
    double longitudeDifference =
        0;  // delta lambda: from the place's meridian to the wall's, (-pi, pi]
    // The wall's declination at its own place: the face's direction from
    // the wall's south, west positive, (-pi, pi].
    double facing = 0;
    // The wall's hour angle of the face's normal, where the substyle lies:
    // afternoon positive, (-pi, pi].
    double substyleHourAngle = 0;
};
WallInTheSky WallOfPlane(double phi, double D, double i);

struct EquivalentWall {
    // The plane faces due south and leans back so far (latitude plus
    // inclination beyond 90 degrees) that the equivalent wall faces north,
    // on the opposite meridian.
    bool facesNorth = false;
    double latitude = 0;             // phi1, radians, north positive, in the sky of phi
    double declination = 0;          // delta1, radians, west positive
    double longitudeDifference = 0;  // delta lambda, radians, from the place to the wall's place
    // The hemispheres of the transformed dial: the real place's (the typed
    // latitude's), the wall's at that place (HemisphereOfLatitude), and the
    // drawing's, the wall's twin where it lies south of the equator. Where
    // the wall lies across the equator from the place (wallAcrossTheEquator)
    // it is written as a southern wall of the sky of phi, its facing turned
    // and its upright hour line half a turn from its meridian: phi is then
    // either the real sky and the wall lies south of the equator, or the
    // northern twin's of a southern dial whose real wall lies on or north of
    // it.
    DialHemispheres hemispheres;
};

// The equivalent wall of the plane of latitude phi (radians, not negative),
// wall declination D and inclination i (radians; i not 0 and not a
// horizontal plane): WallOfPlane as the main window writes it. The typed
// declination, degrees, tells the planes facing exactly south (0) and north
// (+-180), whose wall stands on their meridian or the opposite one, its
// declination on the side typed. `typedHemisphere` is that of the dial's
// typed latitude, whose northern twin phi is where it is -1.
EquivalentWall EquivalentVerticalWall(double phi, double D, double i,
                                      double typedDeclinationDegrees, int typedHemisphere);

}  // namespace merivane
