#include "app/startup.h"

#include <gtest/gtest.h>

#include "app/application.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

using testing::ScriptedPlatform;

class StartupTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;  // A4 printer page: 11906 x 16838 twips
    Application app{platform};
    daZoza& plot = app.frmIX.daZoza1;
};

TEST_F(StartupTest, NorthernDialGetsTheTenfoldPageAndTheOriginAtItsThirdFromTheTop) {
    Main(app);
    EXPECT_NEAR(plot.QuadranteH(), 2.819665, 5e-7);
    EXPECT_NEAR(plot.QuadranteL(), 1.969824, 5e-7);
    EXPECT_NEAR(plot.ShiftX(), 0.9849118, 5e-7);
    EXPECT_NEAR(plot.ShiftY(), 0.8458996, 5e-7);
    EXPECT_TRUE(app.mdiForm1.visible());
    EXPECT_TRUE(app.frmIX.visible());
    EXPECT_EQ(app.mdiForm1.PicScroll.top(), 690);
    EXPECT_EQ(app.dizionario.NomeDizionario, "C2008");
    EXPECT_EQ(platform.callsOf("makeFolder").size(), 1u);
    EXPECT_NE(platform.callsOf("makeFolder")[0].find("/MVDXF"), std::string::npos);
}

// The sheet is ten pages: far larger than the plot window. At start, and
// after "Esegui" wherever the user had scrolled, the picture shows the
// origin, where the dial is drawn.
TEST_F(StartupTest, ThePlotWindowShowsTheOriginAtStartAndAfterARun) {
    const auto originInView = [this] {
        const double x = plot.picPlot.left() + plot.ShiftX() * plot.FattoreScala();
        const double y = plot.picPlot.top() + plot.ShiftY() * plot.FattoreScala();
        return x >= 0 && x <= plot.VScroll1.left() && y >= plot.VScroll1.top() &&
               y <= plot.HScroll1.top();
    };
    Main(app);
    EXPECT_TRUE(originInView());
    plot.HScroll1.userSetValue(0);
    plot.VScroll1.userSetValue(plot.VScroll1.max());
    ASSERT_FALSE(originInView());
    app.mdiForm1.cmdRun.userClick();
    EXPECT_TRUE(originInView());
}

TEST_F(StartupTest, DefaultsAreLoadedTwiceTheSecondTimeWithTheMainWindowShown) {
    std::vector<bool> shown;
    app.services.CaricaParametri = [&](Application& a) { shown.push_back(a.mdiForm1.visible()); };
    Main(app);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

TEST_F(StartupTest, SouthernDialInTheDefaultsGetsASheetHalfAsTallAgain) {
    app.services.CaricaParametri = [](Application& a) { a.mdiForm1.txtLAT.setText("-33.9"); };
    Main(app);
    EXPECT_NEAR(plot.QuadranteH(), 2.819665 * 1.5, 1e-6);
    EXPECT_NEAR(plot.QuadranteL(), 1.969824, 5e-7);
    EXPECT_NEAR(plot.ShiftY(), plot.QuadranteH() / 3.333333, 1e-12);
}

TEST_F(StartupTest, TheSheetNeverGrowsPastFifteenMetres) {
    // A tall printer page: ten pages already exceed 15 m, one and a half more stay at 15.
    platform.recordingPrinter().setPageSize(11906, 160000);
    ScriptedPlatform& p = platform;
    Application tall(p);
    tall.services.CaricaParametri = [](Application& a) { a.mdiForm1.txtLAT.setText("-10"); };
    Main(tall);
    EXPECT_EQ(tall.frmIX.daZoza1.QuadranteH(), 15);
}

TEST_F(StartupTest, TheLoadedInclinationSetsTheWindowStates) {
    app.services.CaricaParametri = [](Application& a) { a.mdiForm1.txtInc.setText("0"); };
    Main(app);
    EXPECT_TRUE(app.mdiForm1.cmdEqui.visible());
    EXPECT_FALSE(app.mdiForm1.cmdTrasforma.visible());
}

}  // namespace
}  // namespace merivane
