// The further curves of the vertical dial (almucantars, azimuth lines, Qibla
// and Asr) on inputs at the edges: the run ends, draws what the place allows
// and leaves only finite values in the dial state. (The drawing primitives
// themselves refuse coordinates that are not finite.)

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/checked_math.h"
#include "vertical_fixture.h"

namespace merivane {
namespace {

class CurvesAtTheEdgesTest : public testing::VerticalCurveTest {
protected:
    void SetUp() override {
        VerticalCurveTest::SetUp();
        for (CheckBox* box : {&f.ckAlt, &f.ckAz, &f.CkQibla, &f.ckAsr}) {
            tick(*box);
        }
        southWallAt45();
    }
    bool containsText(const std::string& start) const {
        for (const std::string& text : texts()) {
            if (text.rfind(start, 0) == 0) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(CurvesAtTheEdgesTest, TheRunEndsAndLeavesOnlyFiniteValues) {
    struct Case {
        const char* name;
        std::vector<std::pair<TextBox MDIForm1::*, const char*>> typed;
        bool almucantars, azimuths, qibla, qiblaDirection;  // drawn or written
    };
    const Case cases[] = {
        {"latitude 0", {{&MDIForm1::txtLAT, "0"}}, true, false, true, true},
        {"latitude 90", {{&MDIForm1::txtLAT, "90"}}, false, true, true, true},
        {"density 0", {{&MDIForm1::txtDensity, "0"}}, false, true, true, true},
        {"density 1e-9", {{&MDIForm1::txtDensity, "0.000000001"}}, true, true, true, true},
        {"Qibla place at the pole", {{&MDIForm1::txtQlat, "90"}}, true, true, true, true},
        {"dial at the Qibla place",
         {{&MDIForm1::txtLAT, "21.42527"}, {&MDIForm1::txtLonG, "-39.81638"}},
         true,
         true,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plot.Clear();
        type({{&f.txtLAT, "45"},
              {&f.txtDensity, ".005"},
              {&f.txtQlat, "21.42527"},
              {&f.txtQlon, "-39.81638"},
              {&f.txtLonG, "0"}});
        for (const auto& [box, text] : c.typed) {
            (f.*box).setText(text);
        }
        esegui();
        EXPECT_TRUE(AllFinite({dati.DeclinazioneSole, dati.LatitudineRad, dati.DeclinazioneRad}));
        EXPECT_EQ(!pointsIn(4).empty(), c.almucantars);
        EXPECT_EQ(!pointsIn(6).empty(), c.azimuths);
        EXPECT_EQ(!pointsIn(12).empty(), c.qibla);
        EXPECT_EQ(containsText("Qibla da Sud"), c.qiblaDirection);
    }
}

}  // namespace
}  // namespace merivane
