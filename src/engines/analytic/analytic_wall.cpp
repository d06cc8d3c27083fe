#include "engines/analytic/analytic_wall.h"

#include <cmath>

#include "geometry/numerics.h"
#include "geometry/plane_geometry.h"
#include "geometry/wall_geometry.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"

namespace merivane {

FundamentalAngles FundamentalAnglesOf(double latitude, double declination) {
    const int side = DeclinationSide(declination);
    FundamentalAngles angles;
    if (latitude == 0) {
        // On the wall's side, the declination taken within half a turn.
        angles.substyleAngle = side * HalfPi;
        angles.styleHeight = HalfPi - std::fabs(FoldAngle(declination));
        angles.substyleHourAngle = side * HalfPi;
        return angles;
    }
    angles.substyleAngle = std::atan(Div(std::sin(declination), std::tan(latitude)));
    if (IsResidue(std::cos(declination), 1)) {
        // A wall facing due east or west: the style lies in the wall, and the
        // hour of the substyle is the limit of the general form, a quarter
        // turn on the side of D.
        angles.styleHeight = 0;
        angles.substyleHourAngle = side * HalfPi;
        return angles;
    }
    angles.styleHeight = WallStyleHeight(latitude, declination);
    angles.substyleHourAngle =
        -std::atan(Div(std::tan(angles.substyleAngle), std::sin(angles.styleHeight)));
    return angles;
}

double EquinoctialOffset(const AnalyticWall& wall) {
    return Checked(wall.style * std::tan(wall.angles.styleHeight));
}

double CentreDistance(const AnalyticWall& wall) {
    return Div(wall.style, std::tan(wall.angles.styleHeight));
}

PlanePoint CentreOf(const AnalyticWall& wall) {
    const double r = CentreDistance(wall);
    const double sd = wall.angles.substyleAngle;
    return {-r * std::sin(sd), r * std::cos(sd)};
}

SubstyleFrame::SubstyleFrame(const AnalyticWall& wall)
    : c0_(EquinoctialOffset(wall)),
      sinSD_(std::sin(wall.angles.substyleAngle)),
      cosSD_(std::cos(wall.angles.substyleAngle)) {}

SubstylePoint SubstyleFrame::fromWall(PlanePoint p) const {
    return {c0_ - p.X * sinSD_ + p.Y * cosSD_, p.X * cosSD_ + p.Y * sinSD_};
}

PlanePoint SubstyleFrame::toWall(SubstylePoint p) const {
    const double fromEquinoctial = p.s - c0_;
    return {p.w * cosSD_ - fromEquinoctial * sinSD_, p.w * sinSD_ + fromEquinoctial * cosSD_};
}

double EquinoctialOrdinate(const SubstyleFrame& frame, double x) {
    return Div(x * frame.sinSD() - frame.c0(), frame.cosSD());
}

}  // namespace merivane
