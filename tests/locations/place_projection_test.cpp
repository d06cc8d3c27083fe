// The place on the dial: the tip's shadow of a sun standing over a place,
// drawn exactly where that sun lights the plane's face, against the vector
// model P = a n - a s / (s . n).

#include "locations/place_projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/unit_factor.h"
#include "runtime/constants.h"
#include "support/sky_key_for_tests.h"
#include "world_fixture.h"

namespace merivane::testing {
namespace {

class PlaceProjectionTest : public WorldTest {
protected:
    PlaceDial dialOf(const std::string& latitude, const std::string& declination,
                     const std::string& inclination, const std::string& orthostyle,
                     bool inverted = false) {
        type({{&f.txtLAT, latitude},
              {&f.txtDec, declination},
              {&f.txtInc, inclination},
              {&f.TxtStilo, orthostyle}});
        tick(f.ck_inv, inverted);
        SetUnitFactor(app);
        return ReadPlaceDial(app);
    }
};

struct Plane {
    const char* name;
    double latitude, declination, inclination;
};

// Planes of every kind, the past-vertical and upside-down ones included;
// suns all round the sky, the poles and the dial's own meridian included.
TEST_F(PlaceProjectionTest, APlaceIsDrawnExactlyWhereItsSunLightsTheFaceAtTheTipsShadow) {
    const Plane planes[] = {
        {"vertical south", 45, 0, 0},
        {"vertical declining east", 45.74805, -20, 0},
        {"vertical declining west, south", -33.5, 60, 0},
        {"vertical facing north", 50, 180, 0},
        {"inclined", 45.74805, -20, 25.2},
        {"reclining", 40, 30, -40},
        {"horizontal", 40, 0, 90},
        {"horizontal, south", -35, 0, 90},
        {"facing the nadir", 45, 10, -90},
        {"past the horizontal", 45, -20, 120},
        {"past the vertical", 45, 15, -120},
        {"at the pole", 90, 0, 0},
        {"at the south pole", -90, 30, 45},
    };
    for (const Plane& plane : planes) {
        for (const bool inverted : {false, true}) {
            const PlaceDial dial =
                dialOf(std::to_string(plane.latitude), std::to_string(plane.declination),
                       std::to_string(plane.inclination), "1", inverted);
            for (int hour = -180; hour <= 180; hour += 15) {
                for (int southLatitude = -90; southLatitude <= 90; southLatitude += 30) {
                    SCOPED_TRACE(std::string(plane.name) + (inverted ? ", inverted" : "") + ", H " +
                                 std::to_string(hour) + ", y " + std::to_string(southLatitude));
                    const double sunDeclination = (inverted ? -1 : 1) * southLatitude;
                    const double r = M_PI / 180;
                    // A southern dial is drawn as its northern twin: the
                    // place lands where the mirror of the dial as built has
                    // its sun's shadow.
                    const DialPlane typed{plane.latitude * r, plane.declination * r,
                                          plane.inclination * r, 1};
                    const ShadowModel model =
                        ShadowOfSun(BuiltPlane(typed), sunDeclination * r, hour * r);
                    if (std::abs(model.facing) < 1e-6) {
                        continue;  // the sun grazes the plane
                    }
                    const std::optional<PlanePoint> p = PlaceOnDial(dial, hour, southLatitude);
                    ASSERT_EQ(p.has_value(), model.facing > 0);
                    if (p) {
                        const double scale = 1 + std::hypot(model.point.X, model.point.Y);
                        ExpectNear(*p, AsDrawn(typed, model.point), 1e-6 * scale);
                    }
                }
            }
        }
    }
}

// A horizontal plane counts its declination as 0 and draws what stands above
// the horizon, whatever declination was typed.
TEST_F(PlaceProjectionTest, AHorizontalPlaneDrawsTheSunsAboveItsHorizonWhateverItsDeclination) {
    const struct {
        double sunDeclination;
        PlanePoint expected;
    } cases[] = {
        {-20, {1.164257, 1.945445}},
        {0, {0.753677, 0.839100}},
        {20, {0.557184, 0.309631}},
    };
    for (const char* declination : {"0", "120", "-120"}) {
        const PlaceDial dial = dialOf("40", declination, "90", "1");
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(declination) + ", " + std::to_string(c.sunDeclination));
            const std::optional<PlanePoint> p = PlaceOnDial(dial, 30, c.sunDeclination);
            ASSERT_TRUE(p);
            ExpectNear(*p, c.expected, 1e-6);
        }
        // The sun 10 degrees below the horizon at midnight, and just above.
        EXPECT_FALSE(PlaceOnDial(dial, 180, -40));
        EXPECT_FALSE(PlaceOnDial(dial, 180, 50 - 10));
        EXPECT_TRUE(PlaceOnDial(dial, 180, 50 + 10).has_value());
    }
}

TEST_F(PlaceProjectionTest, TheDialStateKeepsWhatTheWorldDrawingsRead) {
    const struct {
        const char *latitude, *declination, *inclination, *orthostyle;
        bool millimetres;
        double declinationRad, orthostyleTyped;
    } cases[] = {
        {"-33.5", "-20", "25.2", ".195", false, -20 * Pi / 180, 0.195},
        {"-33.5", "120", "90", "195", true, 0, 195},
    };
    for (const auto& c : cases) {
        tick(f.ChCentimetro, c.millimetres);
        dialOf(c.latitude, c.declination, c.inclination, c.orthostyle);
        EXPECT_EQ(SignedDegrees(dati.LatitudineGradi), -33.5);
        EXPECT_EQ(dati.LatitudineRad, 33.5 * Pi / 180);  // the twin's, drawn
        EXPECT_EQ(dati.DeclinazioneGradi, std::stod(c.declination));
        EXPECT_EQ(dati.DeclinazioneRad, c.declinationRad);
        EXPECT_DOUBLE_EQ(dati.Ortostilo, c.orthostyleTyped);  // the typed unit, as every snapshot
    }
}

}  // namespace
}  // namespace merivane::testing
