#include "engines/vertical/optional_position.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "app/run_context.h"
#include "support/recording_picture.h"
#include "vertical_fixture.h"

namespace merivane {
namespace {

using testing::DialPlane;
using testing::RecordingPicture;
using testing::ShadowOfSun;

// What the star marker was asked to draw.
struct StarCall {
    double x, y, r;
    int colour;
};

class PosizioneOpzionaleTest : public testing::VerticalDialTest {
protected:
    void SetUp() override {
        VerticalDialTest::SetUp();
        wideSheet();
        tick(f.ckFunzione, false);
    }
    // Puts a recording stand-in in the star marker's place.
    void recordStars() {
        app.services.Stella = [this](const RunContext&, double x, double y, double r, int colour) {
            stars.push_back({x, y, r, colour});
        };
    }
    // The discs stored from the figure numbered `from` on.
    std::vector<RecordFigura> discs(std::size_t from = 1) const {
        std::vector<RecordFigura> found;
        for (std::size_t k = from; k < lists().ListaFigure.size(); ++k) {
            if (lists().ListaFigure[k].Layer == "Circle") {
                found.push_back(lists().ListaFigure[k]);
            }
        }
        return found;
    }
    void clickP() { f.punto.userClick(); }

    std::vector<StarCall> stars;
};

// South wall, latitude 45, orthostyle 1 m, the sun on the equator at the
// meridian: the mark is centred at (0, -1), drawn at (0, 1), a disc of the
// star's inner radius (outline yellow, filled light blue) under a white star
// of outer radius a / 20. One click, one mark; punto is unticked after it.
TEST_F(PosizioneOpzionaleTest, TheMarkOnTheNoonLineOfASouthWall) {
    recordStars();
    southWallAt45();
    type({{&f.txtDelta, "0"}, {&f.txtAO, "0"}});
    auto owned = std::make_unique<RecordingPicture>();
    RecordingPicture& picture = *owned;
    plot.setPicture(std::move(owned));

    clickP();
    EXPECT_EQ(plot.p_mess.caption(), "Posizione opzionale");
    EXPECT_EQ(f.punto.value(), CheckBox::kUnticked);
    const std::vector<RecordFigura> marks = discs();
    ASSERT_EQ(marks.size(), 1u);
    const RecordFigura& disc = marks[0];
    // R1, R2: the centre as drawn; R3 the radius.
    EXPECT_NEAR(disc.R1, 0, 1e-9);
    EXPECT_NEAR(disc.R2, 1, 1e-9);
    EXPECT_NEAR(disc.R3, 0.0190983, 1e-7);
    EXPECT_EQ(disc.Color, QBColor(14));
    EXPECT_EQ(disc.FillColor, static_cast<std::int32_t>(QBColor(9)));
    EXPECT_EQ(picture.fills(), std::vector<Rgb>{QBColor(9)});
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0].x, disc.R1);
    EXPECT_EQ(stars[0].y, -disc.R2);
    EXPECT_EQ(stars[0].r, 0.05);
    EXPECT_EQ(stars[0].colour, 15);

    clickP();
    EXPECT_EQ(discs().size(), 2u);
    EXPECT_EQ(stars.size(), 2u);
}

// The mark stands where the tip's shadow falls for the typed sun on the
// typed plane, whichever generator drew the dial, without a frame, horizon
// or side test: a declining and inclined plane, a negative latitude taken as
// typed, a sun behind the plane, a horizontal plane whose declination counts
// for nothing, lengths in millimetres.
TEST_F(PosizioneOpzionaleTest, TheMarkIsTheShadowOfTheTypedSun) {
    struct Case {
        double latitude, declination, inclination;
        const char* orthostyle;
        bool millimetres;
        double sunDeclination, hourAngleAt0, longitude;  // degrees
        double modelDeclination;  // the plane's declination the shadow is taken on
    };
    const Case cases[] = {
        {45, 0, 0, "1", false, 20, 30, 0, 0},
        {40, -25, 30, "0.4", false, -10, -40, 5, -25},
        {-33, 15, 0, "0.5", false, 23.45, 20, -18, 15},
        {45, 0, 0, "1", false, 20, 110, 0, 0},  // evening sun north of the wall
        {45, 30, 90, "0.3", false, 10, 25, 0, 0},
        {45, 10, -20, "200", true, 5, -15, 7.5, 10},
    };
    recordStars();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << " " << c.declination << " "
                                          << c.inclination << " " << c.hourAngleAt0);
        tick(f.ChCentimetro, c.millimetres);
        type({{&f.txtLAT, number(c.latitude)},
              {&f.txtDec, number(c.declination)},
              {&f.txtInc, number(c.inclination)},
              {&f.TxtStilo, c.orthostyle},
              {&f.txtDelta, number(c.sunDeclination)},
              {&f.txtAO, number(c.hourAngleAt0)},
              {&f.txtLonG, number(c.longitude)}});
        const std::size_t from = lists().ListaFigure.size();
        clickP();
        const std::vector<RecordFigura> marks = discs(from);
        ASSERT_EQ(marks.size(), 1u);
        const double a = std::stod(c.orthostyle) * (c.millimetres ? 0.001 : 1);
        // A southern dial is drawn as its northern twin: the mark stands where
        // the mirror of the dial as built has the typed sun's shadow.
        const DialPlane typed{c.latitude * kDegree, c.modelDeclination * kDegree,
                              c.inclination * kDegree, a};
        const PlanePoint expected =
            AsDrawn(typed, ShadowOfSun(BuiltPlane(typed), c.sunDeclination * kDegree,
                                       (c.hourAngleAt0 - c.longitude) * kDegree)
                               .point);
        EXPECT_NEAR(marks[0].R1, expected.X, 1e-7);
        EXPECT_NEAR(-marks[0].R2, expected.Y, 1e-7);
        EXPECT_NEAR(marks[0].R3, 0.381966 * a / 20, 1e-8);
        EXPECT_EQ(stars.back().r, a / 20);
        EXPECT_EQ(dati.LatitudineGradi, c.latitude);
    }
}

// After "Trasforma" the mark is still the shadow of the typed sun on the
// plane typed, at the real place's hour angle: the equivalent wall holds
// that sun where the run's real sky says (a level plane's wall at the
// opposite declination, a wall across the equator as its northern twin,
// which "Invert X" mirrors), whether or not the zone time was ticked when
// the plane was turned.
TEST_F(PosizioneOpzionaleTest, AfterTrasformaTheMarkIsStillTheShadowOfTheTypedSun) {
    struct Case {
        double latitude, declination, inclination;
        bool zoneTime;
        // The drawing is the northern twin, which "Invert X" mirrors: a
        // southern place's level plane, a wall south of the equator.
        bool twin;
    };
    const Case cases[] = {
        {30, 0, 90, false, false},   {-30, 0, 90, false, true}, {60, 30, 90, false, false},
        {30, 180, 45, false, true},  {30, 180, 45, true, true}, {-40, 20, 130, false, true},
        {45, -60, 30, false, false},
    };
    constexpr double kLongitude = 7, kHourAngleAt0 = 30;  // degrees
    for (const Case& c : cases) {
        for (const double sun : {23.445, -23.445}) {
            SCOPED_TRACE(::testing::Message()
                         << c.latitude << "/" << c.declination << "/" << c.inclination
                         << " zone time " << c.zoneTime << " sun " << sun);
            tick(f.ck_Etna, c.zoneTime);
            type({{&f.txtLAT, number(c.latitude)},
                  {&f.txtDec, number(c.declination)},
                  {&f.txtInc, number(c.inclination)},
                  {&f.TxtStilo, "0.1"},
                  {&f.txtDelta, number(sun)},
                  {&f.txtAO, number(kHourAngleAt0)},
                  {&f.txtLonG, number(kLongitude)}});
            f.cmdTrasforma.click();
            ASSERT_EQ(dati.QuadranteTrasformato, 1);
            const std::size_t from = lists().ListaFigure.size();
            clickP();
            const std::vector<RecordFigura> marks = discs(from);
            ASSERT_EQ(marks.size(), 1u);
            // A level plane has no declination of its own.
            const double declination = c.inclination == 90 ? 0 : c.declination;
            const PlanePoint expected =
                ShadowOfSun(testing::BuiltPlane({c.latitude * kDegree, declination * kDegree,
                                                 c.inclination * kDegree, 0.1}),
                            sun * kDegree, (kHourAngleAt0 - kLongitude) * kDegree)
                    .point;
            EXPECT_NEAR(marks[0].R1, c.twin ? -expected.X : expected.X, 1e-7);
            EXPECT_NEAR(-marks[0].R2, expected.Y, 1e-7);
        }
    }
}

// At latitude 0 an orthostyle of 1e300 (from a document) overflows the
// projection: no mark, punto stays ticked, and the program goes on; the next
// click tries again.
TEST_F(PosizioneOpzionaleTest, AnOverflowLeavesNoMarkAndPuntoTicked) {
    recordStars();
    type({{&f.txtLAT, "0"},
          {&f.txtDec, "0"},
          {&f.txtInc, "0"},
          {&f.TxtStilo, "1e300"},
          {&f.txtDelta, "0"},
          {&f.txtAO, "0"},
          {&f.txtLonG, "0"}});
    const std::size_t figures = lists().ListaFigure.size();
    EXPECT_NO_THROW(clickP());
    EXPECT_EQ(f.punto.value(), CheckBox::kTicked);
    EXPECT_EQ(lists().ListaFigure.size(), figures);
    EXPECT_TRUE(stars.empty());

    f.TxtStilo.setText("1");
    clickP();
    EXPECT_EQ(discs(figures).size(), 1u);
    EXPECT_EQ(stars.size(), 1u);
    EXPECT_EQ(f.punto.value(), CheckBox::kUnticked);
}

// The star marker draws over the disc ten white segments round a pentagram
// whose points lie a U / 20 from the disc's centre and whose inner corners
// lie on the disc's rim.
TEST_F(PosizioneOpzionaleTest, TheStarSurroundsTheDisc) {
    for (bool millimetres : {false, true}) {
        SCOPED_TRACE(millimetres);
        tick(f.ChCentimetro, millimetres);
        southWallAt45();
        type({{&f.TxtStilo, millimetres ? "500" : "0.5"}, {&f.txtDelta, "0"}, {&f.txtAO, "0"}});
        const std::size_t figures = lists().ListaFigure.size();
        const std::size_t from = nextLine();
        clickP();
        const std::vector<RecordFigura> marks = discs(figures);
        ASSERT_EQ(marks.size(), 1u);
        const double cx = marks[0].R1, cy = marks[0].R2, R = 0.5 / 20;
        ASSERT_EQ(nextLine() - from, 10u);
        std::size_t points = 0;
        for (std::size_t k = from; k < nextLine(); ++k) {
            const RecordLinea line = lists().ListaLinee[k];
            EXPECT_EQ(line.Color, QBColor(15));
            for (const auto& [x, y] : {std::pair{line.X1, line.Y1}, std::pair{line.X2, line.Y2}}) {
                const double distance = std::hypot(x - cx, y - cy);
                if (std::fabs(distance - R) < 1e-9) {
                    ++points;
                } else {
                    EXPECT_NEAR(distance, marks[0].R3, 1e-9);
                }
            }
        }
        EXPECT_EQ(points, 10u);  // each of the five points ends two segments
    }
}

// Without a star marker the disc stands alone.
TEST_F(PosizioneOpzionaleTest, WithoutAStarMarkerTheDiscStandsAlone) {
    app.services.Stella = nullptr;
    southWallAt45();
    clickP();
    EXPECT_EQ(discs().size(), 1u);
    EXPECT_EQ(f.punto.value(), CheckBox::kUnticked);
}

}  // namespace
}  // namespace merivane
