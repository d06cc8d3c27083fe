/*
 * Converts between the real sun and the one a drawing holds. The twin's sign and the level plane's
 * mirror combine into declinationSign, and hourAngleShift moves real hour angles onto the drawn
 * plane.
 */
#include "geometry/real_sky.h"

#include "geometry/numerics.h"
#include "runtime/constants.h"

namespace merivane {

double RealSky::drawnHourAngle(double t) const {
    // t = 3 with a shift of 0.5 gives 3.5, folded to about -2.78.
    return FoldAngle(t + hourAngleShift);
}

int RealSky::summerOnDrawing() const {
    return declinationSign() * hemispheres.place;
}

RealSky RealSky::onRealPlane() const {
    RealSky sky = *this;
    sky.levelPlaneWall = false;
    return sky;
}

double RealSky::levelPlaneHalfTurn() const {
    return levelPlaneWall ? Pi : 0;
}

std::optional<LitSide> RealSky::litSide(double drawnInclination, double style) const {
    std::optional<LitSide> side = LitSideOfPlane(realInclination.value_or(drawnInclination), style);
    if (side) {
        side->mirror = levelPlaneWall ? -1 : 1;
    }
    return side;
}

LitSide RealSky::face() const {
    LitSide side;
    side.mirror = levelPlaneWall ? -1 : 1;
    return side;
}

SampledYear RealSky::sampleYear(double first, double last, double step) const {
    return SampleYear(first, last, step, latitude, declinationSign());
}

SunDay RealSky::dayOfDrawn(double drawn) const {
    return SunDayAt(latitude, drawn, declinationSign());
}

}  // namespace merivane
