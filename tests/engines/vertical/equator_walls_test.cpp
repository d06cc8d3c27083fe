// The universal vertical generator on walls at the equator: each wall keeps
// its side. The centre, the day lines and the style triangle of a wall
// declining east lie where the sun puts them, not where those of the wall
// declining as far west lie.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/number_reader.h"
#include "vertical_fixture.h"
#include "wall_sun.h"

namespace merivane {
namespace {

using testing::SunAtPoint;
using testing::SunOnDial;

class EquatorWallsTest : public testing::VerticalCurveTest {
protected:
    void SetUp() override {
        VerticalCurveTest::SetUp();
        tick(f.Ck_DayLightCurves);
        tick(f.ck_Triangolo);
        tick(f.ckFunzione, false);
    }
    // The end of the style triangle's substyle extension, away from the foot.
    PlanePoint ExtensionEnd() const {
        const std::vector<Segment> extension = segmentsOn("CATETO_L");
        EXPECT_EQ(extension.size(), 1u);
        if (extension.empty()) {
            return {NAN, NAN};
        }
        const Segment& s = extension[0];
        return s.newer.X == 0 && s.newer.Y == 0 ? s.older : s.newer;
    }
    // The number a data-block text prints after its label.
    double dataValue(const std::string& label) const {
        for (const std::string& text : texts()) {
            if (text.starts_with(label)) {
                return Val(text.substr(label.size()));
            }
        }
        ADD_FAILURE() << "no " << label;
        return NAN;
    }
};

TEST_F(EquatorWallsTest, EachWallKeepsItsSide) {
    struct Line {
        const char* layer;
        double degrees;
    };
    const Line kLines[] = {{"Solstizio giugno", 23.45},
                           {"Solstizio dicembre", -23.445},
                           {"20 V or 20 VII", 20},
                           {"20 II or 20 X", -11.5}};
    for (const char* declination : {"-45", "-60", "-150", "-170", "200", "45", "150"}) {
        SCOPED_TRACE(declination);
        // The style triangle a ten-thousandth of a degree off the equator: at
        // the equator the substyle's extension ends where it tends to.
        plot.Clear();
        type({{&f.txtLAT, "0.0001"},
              {&f.txtDec, declination},
              {&f.TxtStilo, "0.1"},
              {&f.txtSUBSTYLE, "0.3"}});
        esegui();
        const PlanePoint nearEquator = ExtensionEnd();

        plot.Clear();
        f.txtLAT.setText("0");
        esegui();
        const testing::DialPlane plane{0, Val(declination) * kDegree, 0, 0.1};
        const testing::PlaneAxes axes = testing::AxesOf(plane);
        EXPECT_NEAR(ExtensionEnd().X, nearEquator.X, 1e-5);
        EXPECT_NEAR(ExtensionEnd().Y, nearEquator.Y, 1e-5);

        // The centre: where the polar style through the tip meets the wall;
        // its abscissa cut down to five decimals.
        const PlanePoint centre = testing::ShadowAlong(plane, testing::PoleDirection(0)).point;
        const double printed = dataValue("ascissa centro = ");
        EXPECT_LE(printed, centre.X + 1e-9);
        EXPECT_GT(printed, centre.X - 1e-5 - 1e-9);

        // Every day line lies on its own declination, lit from in front.
        for (const Line& line : kLines) {
            for (const Segment& s : segmentsOn(line.layer)) {
                for (const PlanePoint p : {s.newer, s.older}) {
                    const SunOnDial sun = SunAtPoint(plane, p);
                    ASSERT_NEAR(sun.declination, line.degrees * kDegree, 1e-6 * kDegree)
                        << line.layer << " at " << p.X << ", " << p.Y;
                    ASSERT_GE(sun.altitude, -1e-9);
                    ASSERT_GT(testing::Dot(testing::SunDirection(0, sun.declination, sun.hourAngle),
                                           axes.normal),
                              0);
                }
            }
        }
    }
}

}  // namespace
}  // namespace merivane
