#include "engines/general/day_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engines/general/projection.h"
#include "line_family_fixture.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "support/sun_from_shadow.h"

namespace merivane {
namespace {

const std::string kWinter = "delta -23.445°";
const std::string kOptional = "Delta opt";
const std::vector<std::string> kAllLayers = {kWinter,        "delta -20°",  "delta 20°",
                                             "delta -11.5°", "delta 11.5°", kOptional};

class LineeDiurneDirettaTest : public testing::LineFamilyTest {
protected:
    // The layers of the stored lines from the line numbered `from` on, each
    // once, in the order they first appear.
    std::vector<std::string> layersDrawn(std::size_t from = 1) const {
        std::vector<std::string> layers;
        for (std::size_t k = from; k < lists().ListaLinee.size(); ++k) {
            const std::string_view layer = lists().ListaLinee[k].Layer;
            if (layers.empty() || layers.back() != layer) {
                layers.emplace_back(layer);
            }
        }
        return layers;
    }
};

TEST_F(LineeDiurneDirettaTest, EachDayLineCrossesTheNoonLineAtItsNoonShadow) {
    // The noon shadow of declination d: Y = -cot(latitude - d) on a south
    // wall, Y = +tan(latitude - d) on a horizontal plane (orthostyle 1 m).
    struct Case {
        double inclination;
        double latitude;
    };
    for (const Case& c : {Case{0, 45}, Case{90, 45}, Case{0, 30}, Case{90, 60}}) {
        SCOPED_TRACE(c.inclination);
        SCOPED_TRACE(c.latitude);
        plane(c.latitude, 0, c.inclination);
        admitEverything();
        const std::size_t from = nextLine();
        LineeDiurneDiretta(app);
        const double declinations[] = {-23.445, -20.001, 20.001, -11.501, 11.501, 23.445 * 1.0001};
        for (std::size_t k = 0; k < kAllLayers.size(); ++k) {
            SCOPED_TRACE(kAllLayers[k]);
            const double zenith = (c.latitude - declinations[k]) * Pi / 180;
            const double expected = c.inclination == 0 ? -1 / std::tan(zenith) : std::tan(zenith);
            bool crossed = false;
            // The noon sample's neighbours lie 0.1 degree of hour angle
            // apart: a few millimetres.
            for (const auto& run : runsOn(kAllLayers[k], from)) {
                if (const auto Y = ordinateAt(run, 0, 0.05)) {
                    EXPECT_NEAR(*Y, expected, 1e-6);
                    crossed = true;
                }
            }
            EXPECT_TRUE(crossed);
        }
    }
}

TEST_F(LineeDiurneDirettaTest, WinterLinesStayAboveTheEquinoctialLineAndSummerLinesBelow) {
    admitEverything();
    LineeDiurneDiretta(app);
    // Only the samples whose sun faces the wall are drawn: the other branch
    // of each curve, cast by no sun, lies on the other side of the
    // equinoctial line.
    for (const std::string& layer : kAllLayers) {
        SCOPED_TRACE(layer);
        const bool winter = layer.find('-') != std::string::npos;
        const std::vector<RecordLinea> drawn = linesOn(layer);
        ASSERT_FALSE(drawn.empty());
        for (const RecordLinea& r : drawn) {
            for (const double Y : {-r.Y1, -r.Y2}) {
                EXPECT_TRUE(winter ? Y > -1 : Y < -1) << Y;
            }
        }
    }
}

TEST_F(LineeDiurneDirettaTest, DrawsTheFrameThenTheLinesInTableOrderAndEndsTheHourglass) {
    admitEverything();
    platform.setBusyPointer(true);
    dati.FattoreUnita = 0;  // set again from ChCentimetro
    LineeDiurneDiretta(app);
    EXPECT_EQ(dati.FattoreUnita, 1);
    ASSERT_EQ(frames().size(), 1u);
    EXPECT_EQ(lists().ListaOrdine[1], "B");
    EXPECT_EQ(layersDrawn(), kAllLayers);
    EXPECT_FALSE(platform.busy());

    const int colours[] = {14, 13, 13, 11, 11, 9};
    for (std::size_t k = 0; k < kAllLayers.size(); ++k) {
        for (const RecordLinea& r : linesOn(kAllLayers[k])) {
            ASSERT_EQ(r.Color, QBColor(colours[k])) << kAllLayers[k];
        }
    }
}

TEST_F(LineeDiurneDirettaTest, TheFunctionBoxKeepsOnlyTheSolsticeLines) {
    admitEverything();
    for (int value : {1, 2}) {
        f.ckFunzione.setValue(value);
        const std::size_t from = nextLine();
        LineeDiurneDiretta(app);
        EXPECT_EQ(layersDrawn(from), (std::vector<std::string>{kWinter, kOptional})) << value;
    }
}

TEST_F(LineeDiurneDirettaTest, TheOptionalLineFollowsTxtDeltaAndTheHemisphere) {
    admitEverything();
    struct Case {
        std::string delta;
        int hemisphere;
        bool drawn;
        double drawnDeclination;  // degrees, of the sun that casts the line
    };
    const Case cases[] = {
        {"23.445", 1, true, 23.4473445},
        // Southern dial: the optional line lies beside the winter solstice.
        {"23.445", -1, true, -23.4473445},
        {"10", 1, true, 10.001},
        // A declination no sun reaches (the moon's, say) is still drawn.
        {"28.5", 1, true, 28.50285},
        // Declination 0, or an empty box: no optional line.
        {"0", 1, false, 0},
        {"", 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        f.txtDelta.setText(c.delta);
        // The run draws a southern dial as the northern one of the plane's
        // latitude.
        f.txtLAT.setText(c.hemisphere < 0 ? "-45" : "45");
        const std::size_t from = nextLine();
        LineeDiurneDiretta(app);
        const std::vector<RecordLinea> optional = linesOn(kOptional, from);
        EXPECT_EQ(!optional.empty(), c.drawn);
        const testing::DialPlane wall{45 * Pi / 180, 0, 0, 1};
        for (const RecordLinea& r : optional) {
            const double declination = testing::SunFromShadow(wall, {r.X1, -r.Y1}).declination;
            EXPECT_NEAR(declination * 180 / Pi, c.drawnDeclination, 1e-7);
        }
        if (c.hemisphere == -1) {
            for (const RecordLinea& r : optional) {
                EXPECT_GT(-r.Y1, -1);  // above the equinoctial line, like winter
            }
        }
    }
    // Unreadable: no run, so no line at the previous line's declination.
    f.txtDelta.setText("1e999");
    const std::size_t from = nextLine();
    EXPECT_THROW(LineeDiurneDiretta(app), PlaceRefused);
    EXPECT_TRUE(linesOn(kOptional, from).empty());
    EXPECT_TRUE(storedOnlyRealSegments());
}

TEST_F(LineeDiurneDirettaTest, ASouthernDialNamesEachFixedLineByTheSunsTrueDeclination) {
    // The southern dial is the northern one of the same latitude: the line
    // traced at -23.445 holds the June sun, +23.445 on that dial.
    admitEverything();
    f.txtLAT.setText("-45");
    LineeDiurneDiretta(app);
    EXPECT_EQ(layersDrawn(), (std::vector<std::string>{"delta 23.445°", "delta 20°", "delta -20°",
                                                       "delta 11.5°", "delta -11.5°", kOptional}));
    // The lines themselves are those of the northern dial: each crosses the
    // noon line where the declination it was traced at puts it.
    const double traced[] = {-23.445, -20.001, 20.001, -11.501, 11.501};
    const std::vector<std::string> layers = layersDrawn();
    for (std::size_t k = 0; k < std::size(traced); ++k) {
        SCOPED_TRACE(layers[k]);
        const auto runs = runsOn(layers[k]);
        ASSERT_FALSE(runs.empty());
        const double expected = -1 / std::tan((45 - traced[k]) * Pi / 180);
        EXPECT_NEAR(*ordinateAt(runs.front(), 0, 0.05), expected, 1e-6);
    }
}

// The whole road: a southern wall typed as the user types it, drawn, turned
// with "Invert X" and exported. The DXF names the December line by the sun's
// declination on that dial.
TEST_F(LineeDiurneDirettaTest, TheDxfOfASouthernDialLabelsTheJuneSolsticeAsPositive) {
    type({{&f.txtLAT, "-34"}, {&f.txtLonG, "-18.4"}, {&f.txtDec, "10"}, {&f.txtInc, "0"}});
    tick(f.Ck_DayLightCurves);
    esegui();  // the notice "A grafico ottenuto usare il tasto Inverti X" answers Ok
    plot.cmdInvX.userClick();
    platform.queueInputBox("southern");
    plot.cmdDxf.userClick();
    const std::string dxf = platform.readFile("southern.dxf");
    // Layer names are written in Windows-1252: the degree sign is 0xB0.
    EXPECT_NE(dxf.find(" 8 \r\ndelta 23.445\xB0\r\n"), std::string::npos);
    EXPECT_NE(dxf.find(" 8 \r\ndelta -20\xB0\r\n"), std::string::npos);
    EXPECT_EQ(dxf.find("delta -23.445"), std::string::npos);
}

TEST_F(LineeDiurneDirettaTest, NoSegmentJoinsOneLineToTheNext) {
    // Latitude 89.5, a horizontal plane: the summer lines are lit round the
    // clock, so each line's first and last samples, at -180 and just under
    // 180 degrees, are lit.
    plane(89.5, 0, 90);
    admitEverything();
    LineeDiurneDiretta(app);
    for (const std::string& layer : {std::string("delta 11.5°"), kOptional}) {
        SCOPED_TRACE(layer);
        const auto runs = runsOn(layer);
        ASSERT_EQ(runs.size(), 1u);
        // 3601 samples, every one lit: 3600 segments.
        EXPECT_EQ(runs.front().size(), 3600u);
    }
    // The optional line starts at the midnight sun.
    const double d = 23.445 * 1.0001 * Pi / 180;
    const PlanePoint first = ProiezioneSole(dati, d, Pi);
    const Segment optional = runsOn(kOptional).front().front();
    EXPECT_NEAR(optional.fromX, first.X, 1e-8);
    EXPECT_NEAR(optional.fromY, first.Y, 1e-12);
}

TEST_F(LineeDiurneDirettaTest, AFrameThatHoldsNothingLetsNoLineThrough) {
    type({{&f.txtX0, "0.6"}, {&f.txtX1, "-0.5"}});  // x0 >= x1
    const std::size_t from = nextLine();
    LineeDiurneDiretta(app);
    EXPECT_EQ(nextLine(), from);
    EXPECT_EQ(frames().size(), 1u);
}

}  // namespace
}  // namespace merivane
