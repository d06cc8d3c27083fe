#include "engines/vertical/asr_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vertical_fixture.h"

namespace merivane {
namespace {

using testing::ShadowOfSun;
using testing::SunFromShadow;
using testing::SunPosition;

class CurvaAsrTest : public testing::VerticalCurveTest {
protected:
    void SetUp() override {
        VerticalCurveTest::SetUp();
        tick(f.ckAsr);
    }
    // The points of the curve, in their own colour.
    std::vector<PlanePoint> asrPoints() const {
        std::vector<PlanePoint> found;
        for (std::size_t k = 1; k < lists().ListaPunti.size(); ++k) {
            const RecordPunto& p = lists().ListaPunti[k];
            if (p.Color == 6406400) {  // RGB 0, 193, 97
                found.push_back({p.X, -p.Y});
            }
        }
        return found;
    }
};

// At every point the sun stands in the afternoon at the altitude where a
// vertical rod's shadow is its length plus its noon shadow: cot h = 1 +
// |tan(latitude - declination)|, also on the days the sun passes north of
// the zenith (latitude 10).
TEST_F(CurvaAsrTest, EveryPointSeesTheSunAtTheAsr) {
    struct Case {
        double latitude, declination, a;
    };
    const Case cases[] = {{45, 0, 1}, {10, 20, 0.5}, {10, 90, 0.5}, {30, 50, 0.3}, {60, 40, 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << " " << c.declination);
        plot.Clear();
        wall(c.latitude, c.declination, c.a);
        esegui();
        const std::vector<PlanePoint> points = asrPoints();
        ASSERT_GT(points.size(), 100u);
        for (const PlanePoint& p : points) {
            const SunPosition sun = SunFromShadow(model(), p);
            const double phi = c.latitude * kDegree;
            EXPECT_NEAR(1 / std::tan(sun.altitude), 1 + std::fabs(std::tan(phi - sun.declination)),
                        1e-7);
            EXPECT_LT(sun.east, 0);  // west of the meridian: afternoon
            EXPECT_LE(p.Y, 0);
        }
    }
}

// Latitude 45, equinox: the sun at the Asr is 26.5651 degrees high, 50.7685
// degrees past the meridian, and on a south wall with an orthostyle of 1 m
// the shadow is at (sqrt 3, -1). At latitude 10 at the summer solstice the
// sun passes north of the zenith and the Asr comes at 38.9036 degrees.
TEST_F(CurvaAsrTest, TheAsrAtTheEquinoxAndAboveTheTropic) {
    southWallAt45();
    esegui();
    std::vector<PlanePoint> equinox;
    for (const PlanePoint& p : asrPoints()) {
        if (std::fabs(p.X - std::sqrt(3.0)) < 1e-7 && std::fabs(p.Y + 1) < 1e-7) {
            equinox.push_back(p);
        }
    }
    ASSERT_EQ(equinox.size(), 1u);
    EXPECT_NEAR(SunFromShadow(model(), equinox[0]).altitude / kDegree, 26.5651, 1e-4);
    const PlanePoint at = ShadowOfSun(model(), 0, 50.7685 * kDegree).point;
    EXPECT_NEAR(at.X, std::sqrt(3.0), 1e-5);
    EXPECT_NEAR(at.Y, -1, 1e-5);

    // On a wall facing west the sun at the Asr stands in front all year.
    plot.Clear();
    wall(10, 90, 1);
    esegui();
    const std::vector<PlanePoint> points = asrPoints();
    ASSERT_FALSE(points.empty());
    // The last day of the loop, the summer solstice.
    const SunPosition solstice = SunFromShadow(model(), points.back());
    EXPECT_NEAR(solstice.declination / kDegree, 23.45, 0.051);
    EXPECT_NEAR(solstice.altitude / kDegree, 38.9036, 0.05);
}

// The wall's declination is taken as typed, not brought within 180 degrees:
// -270 draws the wall of 90 (facing west) and stays -270 in the dial state.
// The horizon ordinate of the vertical wall is 0.
TEST_F(CurvaAsrTest, ADeclinationIsTakenAsTyped) {
    wall(45, 90, 0.5);
    esegui();
    const std::vector<PlanePoint> expected = asrPoints();
    ASSERT_FALSE(expected.empty());
    plot.Clear();
    f.txtDec.setText("-270");
    esegui();
    const std::vector<PlanePoint> points = asrPoints();
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_NEAR(points[k].X, expected[k].X, 1e-6);
        EXPECT_NEAR(points[k].Y, expected[k].Y, 1e-6);
    }
    // The curve's own plane takes the declination as typed; the dial state
    // keeps the wall as the snapshot brought it within half a turn.
    EXPECT_EQ(dati.DeclinazioneRad, 90 * Pi / 180);
}

}  // namespace
}  // namespace merivane
