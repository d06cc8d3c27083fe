// "Plot": the outlines drawn on the dial through the place projection.

#include "locations/disegna_mondo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/constants.h"
#include "support/sky_key_for_tests.h"
#include "world_fixture.h"

namespace merivane::testing {
namespace {

// Outline points on the default dial (longitude 0): latitude north and
// longitude east, as the file holds them, and the hour angle and the sun's
// declination they give.
struct Place {
    const char* line;  // "latitude;longitude"
    double hourAngle, sunDeclination;
};
constexpr Place kRoma{"41.9;12.46", -12.46, -41.9};           // inside the frame
constexpr Place kNewYork{"40.7;-72.6855", 72.6855, -40.7};    // right of it
constexpr Place kCairo{"30.044;31.2355", -31.2355, -30.044};  // inside
constexpr Place kAthens{"38;23.7208", -23.7208, -38};         // inside
constexpr Place kFarEast{"10;-150", 150, -10};                // behind the plane

std::string Line(const std::string& id, const Place& place) {
    return id + ";" + place.line;
}

PlanePoint Expected(const Place& place) {
    const std::optional<PlanePoint> p = OnDefaultDial(place.hourAngle, place.sunDeclination);
    EXPECT_TRUE(p) << place.line << " is behind the default dial";
    return p.value_or(PlanePoint{});
}

class DisegnaMondoTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        f.Filtertxt.setText("5");  // metres: every segment of these outlines
    }
};

TEST_F(DisegnaMondoTest, TheWholeWorldTestsTheFrameOnTheNewerEndAloneAndOneCountryNot) {
    const struct {
        const char* name;
        std::vector<Place> polygon;
        bool country;
        int segments;
        int colour;
    } cases[] = {
        {"older end outside", {kNewYork, kRoma}, false, 1, 11},
        {"newer end outside", {kRoma, kNewYork}, false, 0, 11},
        {"country, newer end outside", {kRoma, kNewYork}, true, 1, 12},
        {"country, older end outside", {kNewYork, kRoma}, true, 1, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plot.Clear();
        writeOutline({Line("Abc1", c.polygon[0]), Line("Abc1", c.polygon[1])});
        load();
        if (c.country) {
            chooseCountry("Abc");
        }
        plotOutlines();
        const std::vector<DialSegment> drawn = segments();
        ASSERT_EQ(drawn.size(), static_cast<std::size_t>(c.segments));
        if (c.segments == 1) {
            ExpectNear(drawn[0].newer, Expected(c.polygon[1]));
            ExpectNear(drawn[0].older, Expected(c.polygon[0]));
            EXPECT_EQ(PaletteIndex(drawn[0].colour), c.colour);
        }
    }
}

TEST_F(DisegnaMondoTest, AnOutlineBreaksWhereNoShadowFallsAndIsNeverClosedByTheDrawing) {
    // Roma, a point behind the plane, Cairo, Athens: the break leaves out
    // Roma-far east-Cairo. Then Roma, Athens, Cairo, which the file does not
    // close: nothing joins its last point to its first.
    writeOutline({Line("Abc1", kRoma), Line("Abc1", kFarEast), Line("Abc1", kCairo),
                  Line("Abc1", kAthens), Line("Abc2", kRoma), Line("Abc2", kAthens),
                  Line("Abc2", kCairo)});
    load();
    plotOutlines();
    const std::vector<DialSegment> drawn = segments();
    ASSERT_EQ(drawn.size(), 3u);
    ExpectNear(drawn[0].newer, Expected(kAthens));
    ExpectNear(drawn[0].older, Expected(kCairo));
    // A new polygon starts afresh: Athens is not joined to the Roma of Abc2.
    ExpectNear(drawn[1].newer, Expected(kAthens));
    ExpectNear(drawn[1].older, Expected(kRoma));
    ExpectNear(drawn[2].newer, Expected(kCairo));
    ExpectNear(drawn[2].older, Expected(kAthens));
}

TEST_F(DisegnaMondoTest, SegmentsAsLongAsTheFilterOrAnUnknownCountryDrawNothing) {
    const double romaToCairo =
        std::hypot(Expected(kRoma).X - Expected(kCairo).X, Expected(kRoma).Y - Expected(kCairo).Y);
    const struct {
        std::string filter, country;
        std::size_t segments;
    } cases[] = {
        {std::to_string(romaToCairo * 1.001), " World", 1},
        {std::to_string(romaToCairo * 0.999), " World", 0},
        {"0", " World", 0},
        {"-1", " World", 0},
        {"abc", " World", 0},
        {"5", " world", 0},
        {"5", "Xyz", 0},
        {"5", "Abc", 1},
    };
    writeOutline({Line("Abc1", kRoma), Line("Abc1", kCairo)});
    load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter + ", \"" + c.country + "\"");
        plot.Clear();
        f.Filtertxt.setText(c.filter);
        chooseCountry(c.country);
        plotOutlines();
        EXPECT_EQ(segments().size(), c.segments);
    }
}

TEST_F(DisegnaMondoTest, InvertedTheSunStandsAtThePlacesZenith) {
    writeOutline({Line("Abc1", kRoma), Line("Abc1", kCairo)});
    load();
    tick(f.ck_inv);
    plotOutlines();
    const std::vector<DialSegment> drawn = segments();
    ASSERT_EQ(drawn.size(), 1u);
    ExpectNear(drawn[0].newer, *OnDefaultDial(kCairo.hourAngle, -kCairo.sunDeclination));
    ExpectNear(drawn[0].older, *OnDefaultDial(kRoma.hourAngle, -kRoma.sunDeclination));
}

// Before any dial the unit factor is 0; the drawing takes it from the mm box.
TEST_F(DisegnaMondoTest, MillimetresBeforeAnyDialDrawWhatMetresDraw) {
    writeOutline({Line("Abc1", kNewYork), Line("Abc1", kRoma), Line("Abc1", kCairo)});
    load();
    ASSERT_EQ(dati.FattoreUnita, 0);
    // The orthostyle and the frame x0, x1, y0, y1 of the default dial.
    const auto typeDial = [this](std::initializer_list<std::string> texts) {
        auto text = texts.begin();
        for (TextBox* box : {&f.TxtStilo, &f.txtX0, &f.txtX1, &f.txtY0, &f.txtY1}) {
            box->setText(*text++);
        }
    };
    tick(f.ChCentimetro);
    typeDial({"195", "-500", "600", "400", "-800"});
    plotOutlines();
    const std::vector<DialSegment> inMillimetres = segments();
    EXPECT_EQ(dati.FattoreUnita, 0.001);
    EXPECT_DOUBLE_EQ(dati.Ortostilo, 195);  // the typed unit, as every snapshot

    plot.Clear();
    tick(f.ChCentimetro, false);
    typeDial({".195", "-0.5", "0.6", "0.4", "-0.8"});
    plotOutlines();
    EXPECT_EQ(segments().size(), 2u);
    ExpectSameSegments(segments(), inMillimetres);
}

TEST_F(DisegnaMondoTest, TheOutlinesFollowTheLongitudeTypedWhenPlotIsPressed) {
    writeOutline({Line("Abc1", kRoma), Line("Abc1", kCairo)});
    f.txtLonG.setText("0");
    load();
    f.txtLonG.setText("-10");  // the dial 10 degrees east
    plotOutlines();
    const std::vector<DialSegment> drawn = segments();
    ASSERT_EQ(drawn.size(), 1u);
    ExpectNear(drawn[0].newer, *OnDefaultDial(kCairo.hourAngle + 10, kCairo.sunDeclination));

    plot.Clear();
    load();
    plotOutlines();
    ExpectSameSegments(segments(), drawn);
}

TEST_F(DisegnaMondoTest, WithNothingLoadedPlotLoadsFirstAndTriesAgainNextTime) {
    plotOutlines();
    EXPECT_TRUE(segments().empty());
    EXPECT_EQ(comboItems(), (std::vector<std::string>{" World"}));

    writeOutline({Line("Abc1", kRoma), Line("Abc1", kCairo)});
    plotOutlines();
    EXPECT_EQ(segments().size(), 1u);
    EXPECT_EQ(comboItems(), (std::vector<std::string>{" World", "Abc"}));
}

TEST_F(DisegnaMondoTest, LeavesTheDialStateItReadAndUnticksPunto) {
    writeOutline({Line("Abc1", kRoma), Line("Abc1", kCairo)});
    load();
    type({{&f.txtLAT, "-33.5"}, {&f.txtDec, "15"}, {&f.txtInc, "90"}});
    // "P" left ticked by a run that drew nothing (its own routine is not
    // the subject here).
    f.punto.onClick = {};
    tick(f.punto);
    platform.forgetCalls();
    plotOutlines();
    EXPECT_EQ(SignedDegrees(dati.LatitudineGradi), -33.5);
    EXPECT_EQ(dati.LatitudineRad, 33.5 * Pi / 180);  // the twin's, drawn
    EXPECT_EQ(dati.DeclinazioneGradi, 15);
    EXPECT_EQ(dati.DeclinazioneRad, 0);
    EXPECT_DOUBLE_EQ(dati.Ortostilo, 0.195);
    EXPECT_EQ(f.punto.value(), CheckBox::kUnticked);
    EXPECT_EQ(platform.callsOf("busy"), (std::vector<std::string>{"busy:on", "busy:off"}));
    EXPECT_EQ(plot.p_mess.caption(), "Mappa");
}

}  // namespace
}  // namespace merivane::testing
