// Where a drawing holds the real sun: the real sky a run takes from the
// boxes and the dial state, judged against the independent sun model. For
// each dial, typed or turned by "Trasforma", the real June and December
// suns at the real place's hour angles are carried onto the plane the run
// draws (a southern dial's northern twin, the equivalent wall at its exact
// latitude and declination): the shadow of the sun the drawing holds must be
// the real sun's shadow on the plane as built, mirrored where the drawing is
// the twin that "Invert X" turns, and the drawn shadow must light the plane
// exactly where the real sun lights the real plane.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/run_context.h"
#include "engines/general/general_fixture.h"
#include "geometry/real_sky.h"
#include "geometry/shadow_point.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "support/sky_key_for_tests.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {
namespace {

constexpr double kDegree = Pi / 180;
constexpr double kSolstice = 23.445 * kDegree;

struct Case {
    const char *latitude, *declination, *inclination;
    bool transform;
    const char* kind;
};

const Case kCases[] = {
    {"45", "30", "0", false, "northern wall"},
    {"40", "-25", "30", false, "northern inclined plane"},
    {"-45", "30", "0", false, "southern wall, drawn as its twin"},
    {"-33", "15", "60", false, "southern inclined plane, drawn as its twin"},
    {"45", "0", "90", false, "northern level plane"},
    {"-45", "0", "90", false, "southern level plane, drawn as its twin"},
    {"30", "180", "45", true, "wall across the equator, south of it"},
    {"45", "150", "60", true, "wall across the equator, south of it"},
    {"-30", "180", "45", true, "southern place, wall north of the equator"},
    {"45", "30", "20", true, "wall in the place's hemisphere"},
    {"-40", "20", "130", true, "southern place, wall in its hemisphere"},
    {"45", "0", "90", true, "northern level plane's wall"},
    {"60", "30", "90", true, "northern level plane's wall"},
    {"-45", "0", "90", true, "southern level plane's wall, its twin's"},
    {"-45", "179.999", "45", true, "wall within 5e-6 degrees of the equator"},
    {"45", "180", "45.000001", true, "wall within 5e-6 degrees of the equator"},
};

class RealSkyOfDialTest : public GeneralDialTest {
protected:
    void enter(const Case& c) {
        tick(f.ck_Etna, false);
        type({{&f.txtLAT, c.latitude},
              {&f.txtDec, c.declination},
              {&f.txtInc, c.inclination},
              {&f.TxtStilo, "1"},
              {&f.txtLonG, "7"}});
        if (c.transform) {
            f.cmdTrasforma.click();
            ASSERT_EQ(dati.QuadranteTrasformato, 1);
        }
    }
    // The plane the run draws and its inclination (radians): the exact
    // equivalent wall "Trasforma" computed, or the dial typed as its twin
    // (|latitude|, a level plane at declination 0).
    ShadowPlane drawnPlane(const Case& c, double& inclination) const {
        if (c.transform) {
            inclination = 0;
            const DatiQuadrante::ExactWall& wall = *Unsealed(dati.TrasformazioneEsatta);
            return VerticalWall(std::fabs(wall.latitude) * kDegree, wall.declination * kDegree, 1);
        }
        inclination = Val(c.inclination) * kDegree;
        const double declination = Val(c.inclination) == 90 ? 0 : Val(c.declination) * kDegree;
        return InclinedPlane(std::fabs(Val(c.latitude)) * kDegree, declination, inclination, 1);
    }
};

// The model's plane as built: a southern dial faces the half turn from its
// typed declination; a level plane has none of its own.
DialPlane Built(const Case& c) {
    const double declination = Val(c.inclination) == 90 ? 0 : Val(c.declination) * kDegree;
    return BuiltPlane({Val(c.latitude) * kDegree, declination, Val(c.inclination) * kDegree, 1});
}

TEST_F(RealSkyOfDialTest, TheDrawingHoldsTheRealSolsticeSunsWhereTheirShadowsFall) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.latitude) + "/" + c.declination + "/" + c.inclination +
                     (c.transform ? " after Trasforma: " : ": ") + c.kind);
        enter(c);
        const RunContext run(app);
        const RealSky& sky = run.sky();
        double inclination = 0;
        const ShadowPlane drawn = drawnPlane(c, inclination);
        const DialPlane built = Built(c);
        const std::optional<LitSide> side = sky.litSide(inclination, 1);
        ASSERT_TRUE(side.has_value());
        int compared = 0, lit = 0;
        for (const double real : {kSolstice, -kSolstice}) {
            for (double hour = -165; hour <= 165; hour += 15) {
                const double t = hour * kDegree;  // the real place's hour angle
                const ShadowModel model = ShadowOfSun(built, real, t);
                const double size = std::hypot(model.point.X, model.point.Y);
                const double up = SunDirection(built.phi, real, t).u;
                if (size > 100 || std::fabs(model.facing) < 1e-6 || std::fabs(up) < 1e-6) {
                    continue;  // grazing the plane or the horizon
                }
                SCOPED_TRACE(::testing::Message() << "sun " << real / kDegree << " at " << hour);
                const TipShadow shadow =
                    ShadowOfTip(drawn, sky.drawnDeclination(real), sky.drawnHourAngle(t));
                const PlanePoint expected{
                    sky.hemispheres.drawnAsTwin() ? -model.point.X : model.point.X, model.point.Y};
                EXPECT_NEAR(shadow.point.X, expected.X, 1e-7 * (1 + size));
                EXPECT_NEAR(shadow.point.Y, expected.Y, 1e-7 * (1 + size));
                const bool lights = model.facing > 0 && up > 0;
                EXPECT_EQ(side->lights(shadow), lights);
                EXPECT_DOUBLE_EQ(sky.realDeclination(sky.drawnDeclination(real)), real);
                ++compared;
                lit += lights ? 1 : 0;
            }
        }
        EXPECT_GT(compared, 10);
        EXPECT_GT(lit, 0);
    }
}

}  // namespace
}  // namespace merivane::testing
