#include "geometry/plane_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/shadow_point.h"
#include "runtime/constants.h"
#include "runtime/run_time_error.h"
#include "support/sun_from_shadow.h"

namespace merivane {
namespace {

using testing::DialPlane;
using testing::PoleDirection;
using testing::ShadowAlong;
using testing::ShadowModel;

constexpr double kDegree = Pi / 180;

struct PlaneCase {
    double latitude, declination, inclination;  // degrees
};
constexpr PlaneCase kPlanes[] = {
    {45, 0, 0},    {45, 30, 0}, {45, -60, 0}, {40, 20, 35}, {52, -45, 70},
    {10, 15, -25}, {30, 0, 90}, {45, 30, 20}, {-34, 10, 0}, {60, 120, 15},
};

DialPlane modelOf(const PlaneCase& c, double orthostyle) {
    return {c.latitude * kDegree, c.declination * kDegree, c.inclination * kDegree, orthostyle};
}

// The polar style runs from the tip along the earth's axis: its sine of
// height over the plane is the axis dotted with the normal, and the centre is
// where it meets the plane.
TEST(PlaneGeometry, TheCentreIsWhereThePolarStyleMeetsThePlane) {
    for (const PlaneCase& c : kPlanes) {
        SCOPED_TRACE(::testing::Message()
                     << c.latitude << "/" << c.declination << "/" << c.inclination);
        const DialPlane model = modelOf(c, 0.8);
        const ShadowModel axis = ShadowAlong(model, PoleDirection(model.phi));
        EXPECT_NEAR(StyleHeightSine(model.phi, model.D, model.i), axis.facing, 1e-12);
        const PlanePoint centre = DialCentre(model.phi, model.D, model.i, model.orthostyle);
        EXPECT_NEAR(centre.X, axis.point.X, 1e-9 * (1 + std::fabs(axis.point.X)));
        EXPECT_NEAR(centre.Y, axis.point.Y, 1e-9 * (1 + std::fabs(axis.point.Y)));
    }
}

TEST(PlaneGeometry, TheSubstyleRunsFromTheFootToTheCentre) {
    for (const PlaneCase& c : kPlanes) {
        SCOPED_TRACE(::testing::Message()
                     << c.latitude << "/" << c.declination << "/" << c.inclination);
        const DialPlane model = modelOf(c, 1);
        const PlanePoint centre = DialCentre(model.phi, model.D, model.i, 1);
        // The slope is that of the line perpendicular to the substyle.
        const double m = SubstyleSlope(model.phi, model.D, model.i);
        EXPECT_NEAR(m * centre.Y + centre.X, 0, 1e-9 * (1 + std::fabs(centre.Y)));
        // At the substyle's hour angle every day's shadow lies on the
        // substyle: collinear with the foot and the centre.
        const double t0 = SubstyleHourAngle(model.phi, model.D, model.i);
        const ShadowPlane plane = InclinedPlane(model.phi, model.D, model.i, 1);
        for (double delta : {-20.0, -5.0, 10.0, 23.0}) {
            const PlanePoint p = ShadowOfTip(plane, delta * kDegree, t0).point;
            const double cross = p.X * centre.Y - p.Y * centre.X;
            EXPECT_NEAR(cross, 0,
                        1e-8 * (1 + std::hypot(p.X, p.Y)) * std::hypot(centre.X, centre.Y))
                << delta;
        }
    }
}

TEST(PlaneGeometry, ASouthWallAt45) {
    // Centre a tan(latitude) above the foot, substyle vertical (hour angle 0),
    // style height 45 degrees.
    const double phi = 45 * kDegree;
    EXPECT_NEAR(StyleHeightSine(phi, 0, 0), -std::sqrt(0.5), 1e-9);
    const PlanePoint centre = DialCentre(phi, 0, 0, 1);
    EXPECT_NEAR(centre.X, 0, 1e-12);
    EXPECT_NEAR(centre.Y, 1, 1e-9);
    EXPECT_EQ(SubstyleSlope(phi, 0, 0), 0);
    EXPECT_EQ(SubstyleHourAngle(phi, 0, 0), 0);
}

TEST(PlaneGeometry, DegenerateCases) {
    // A vertical wall on the equator: the substyle is horizontal whatever the
    // declination, and the slope's divisor is 0.
    for (double D : {0.0, 30.0, -75.0}) {
        EXPECT_EQ(SubstyleHourAngle(0, D * kDegree, 0), HalfPi) << D;
    }
    EXPECT_THROW(SubstyleSlope(0, 30 * kDegree, 0), RunTimeError);
    // A style all but parallel to the plane (an east wall on the equator)
    // puts the centre beyond any length: no centre rather than an infinity.
    EXPECT_LT(std::fabs(StyleHeightSine(0, 90 * kDegree, 0)), 1e-9);
    EXPECT_THROW(DialCentre(0, 90 * kDegree, 0, 1e300), RunTimeError);
}

}  // namespace
}  // namespace merivane
