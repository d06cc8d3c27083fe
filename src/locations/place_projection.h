#pragma once
// Where a place of the world lands on the dial: the shadow of the
// orthostyle's tip for a sun standing over the place. The outline drawing and
// the built-in places both go through it, so a coast and its cities agree.

#include <optional>

#include "geometry/plane_point.h"
#include "geometry/real_sky.h"
#include "geometry/shadow_point.h"

namespace merivane {

class RunContext;

// The dial plane as the world drawings take it from the run's boxes.
struct PlaceDial {
    // The dial as drawn: a southern one as its northern twin (latitude
    // |txtLAT|); the orthostyle in metres.
    ShadowPlane plane;
    // 1, or -1 when ck_inv ("Inv") is ticked: the sun then stands at the
    // place's zenith instead of at its antipode's latitude.
    double inversion = 1;
    // Where the drawing holds the real sky: the twin of a southern dial
    // takes every true declination with the other sign, so that once the
    // drawing is mirrored with "Invert X" each place stands on the day line
    // of its own sun; the equivalent wall of a transformed plane takes the
    // real place's hour angles moved by the difference of longitude, and
    // that of a level plane each sun mirrored and lit from behind.
    RealSky sky;
};

// Takes the run's txtLAT, txtDec, txtInc, TxtStilo and ck_inv (a box that
// holds no number reads 0), lengths times the unit factor the dial state
// holds, and leaves in the dial state what later routines read of this
// drawing: LatitudineGradi (as typed), LatitudineRad
// (radians, the twin's: |latitude|), DeclinazioneGradi, DeclinazioneRad
// (radians, 0 on a horizontal plane) and Ortostilo (the typed unit).
PlaceDial ReadPlaceDial(const RunContext& run);

// The dial point of the real sun at the real place's hour angle `hourAngle`
// (degrees, west positive: the place's longitude less the real place's,
// RealSky::longitude, both west positive) and at the true declination
// inversion * `southLatitude` (degrees; the tables keep a place's latitude
// south positive), where the drawing holds that sun. Empty where no shadow of
// the tip falls: the sun behind the real plane's face (below the horizon on a
// horizontal plane), its rays along the plane, or a point too far to be a
// number.
std::optional<PlanePoint> PlaceOnDial(const PlaceDial& dial, double hourAngle,
                                      double southLatitude);

}  // namespace merivane
