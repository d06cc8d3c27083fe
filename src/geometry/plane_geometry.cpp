/*
 * Works out the fixed quantities of a dial plane from its latitude, declination and inclination.
 * StyleHeightSine is the shared term: PolarAxisInPlane takes it as the normal component,
 * CentreAtInfinity tests it for a residue, and DialCentre divides by it. Near-zeros the rounded pi
 * leaves are judged beside unit size.
 */
#include "geometry/plane_geometry.h"

#include <cmath>

#include "geometry/numerics.h"
#include "runtime/angle_helpers.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"

namespace merivane {

int DeclinationSide(double declination) {
    const double sinD = std::sin(declination);
    // A sine of -4e-10, a typed 180 degrees, is a residue and gives +1; only a sine below 0 by
    // more than 1e-9 gives -1.
    return sinD < 0 && !IsResidue(sinD, 1) ? -1 : 1;
}

double StyleHeightSine(double latitude, double declination, double inclination) {
    return std::sin(latitude) * std::sin(inclination) -
           std::cos(latitude) * std::cos(inclination) * std::cos(declination);
}

AxisInPlane PolarAxisInPlane(double latitude, double declination, double inclination) {
    const double cosPhi = std::cos(latitude);
    return {-std::sin(declination) * cosPhi,
            std::sin(latitude) * std::cos(inclination) +
                cosPhi * std::sin(inclination) * std::cos(declination),
            StyleHeightSine(latitude, declination, inclination)};
}

SubstyleLie SubstyleLieOf(const AxisInPlane& axis) {
    // The hypot being a residue means x and y both are: the style stands square to the plane.
    return {IsResidue(axis.x, 1), IsResidue(axis.y, 1), IsResidue(std::hypot(axis.x, axis.y), 1)};
}

bool SubstyleIsAPoint(double latitude, double declination, double inclination) {
    return SubstyleLieOf(PolarAxisInPlane(latitude, declination, inclination))
        .equinoctialAtInfinity;
}

bool CentreAtInfinity(double latitude, double declination, double inclination) {
    return IsResidue(StyleHeightSine(latitude, declination, inclination), 1);
}

PlanePoint DialCentre(double latitude, double declination, double inclination, double style) {
    const double s = StyleHeightSine(latitude, declination, inclination);
    const double z = HalfPi - inclination;  // zenith distance of the plane's normal
    const double sinPhi = std::sin(latitude), cosPhi = std::cos(latitude);
    const double cosD = std::cos(declination);
    PlanePoint centre;
    // The centre is -(axis x, axis y) times style over the axis's normal component: the axis line
    // from the tip followed down to the plane.
    centre.X = Div(Checked(std::sin(declination) * cosPhi * style), s);
    // A horizontal plane (i pi/2, D 0) at latitude 45 degrees has s = 0.707 and gives Y = -0.707 a
    // / 0.707 = -a, the centre a south of the foot.
    centre.Y = Checked((sinPhi * std::sin(z) + cosPhi * std::cos(z) * cosD) * Div(-style, s));
    return centre;
}

double SubstyleSlope(double latitude, double declination, double inclination) {
    const double divisor = Checked(std::tan(latitude) * std::cos(inclination) +
                                   std::cos(declination) * std::sin(inclination));
    return Div(std::sin(declination), divisor);
}

bool VerticalPlaneOnTheEquator(double latitude, double inclination) {
    return latitude == 0 && SinOrZero(inclination) == 0;
}

double SubstyleHourAngle(double latitude, double declination, double inclination) {
    if (VerticalPlaneOnTheEquator(latitude, inclination)) {
        // Here the second argument of Atn2 would be tan i, 0 or a residue, whose sign alone would
        // pick the angle.
        return HalfPi;
    }
    return Atn2(std::sin(declination), std::sin(latitude) * std::cos(declination) +
                                           std::cos(latitude) * std::tan(inclination));
}

}  // namespace merivane
