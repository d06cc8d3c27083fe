#include "glyphs/zodiac_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/leggi_dati.h"
#include "engines/vertical/vertical_fixture.h"
#include "engines/vertical/wall_sun.h"
#include "glyph_fixture.h"
#include "glyphs/zodiac_signs.h"
#include "runtime/number_reader.h"

namespace merivane {
namespace {

using testing::ShadowOfSun;
using testing::VerticalDialTest;

// One sign as a placer hands it over.
struct HandedSign {
    ZodiacSignRoutine draw;
    PlanePoint anchor;
    double direction, fourth;
};

// Each sign as the placers must place it: its routine, its declination in
// either placer (degrees), its minutes of time after the zone's mean noon and
// whether its fourth argument is the orthostyle (otherwise 0.005).
struct ExpectedSign {
    const char* name;
    ZodiacSignRoutine draw;
    double direct, directSouth, wall;
    double minutes;
    bool fourthIsOrthostyle;
};
const ExpectedSign kSigns[] = {
    {"Capricorn", SegnoCapricorno, -28, 25, -26, 0, false},
    {"Sagittarius", SegnoSagittario, -20, 20, -20, 28, false},
    {"Aquarius", SegnoAcquario, -20, 20, -20, -22, true},
    {"Scorpio", SegnoScorpione, -11.5, 11.5, -11.5, 30.3, false},
    {"Pisces", SegnoPesci, -11.5, 11.5, -11.5, -23, true},
    {"Libra", SegnoBilancia, 0, 0, 0, 14.7, false},
    {"Aries", SegnoAriete, 0, 0, 0, -14.5, true},
    {"Taurus", SegnoToro, 11.5, -11.5, 11.5, 11.0666, false},
    {"Virgo", SegnoVergine, 11.5, -11.5, 11.5, -10.3666, true},
    {"Gemini", SegnoGemelli, 20, -20, 20, 10.58, false},
    {"Leo", SegnoLeone, 20, -20, 20, -13.25, true},
    {"Cancer", SegnoCancro, 25, -27, 26, 0, false},
};
constexpr std::size_t kCancer = 11;

double minutesToRadians(double minutes) {
    return minutes / 4 * Pi / 180;
}

// The vertical analemma's longitude correction on the zone meridian
// (longitude -15), which its placer stands at.
constexpr double kOnTheZoneMeridian = 0;

// A wall at latitude 45 facing south, orthostyle 0.1 m, on the zone
// meridian (longitude -15).
class ZodiacPlacementTest : public VerticalDialTest {
protected:
    void SetUp() override {
        VerticalDialTest::SetUp();
        f.txtLonG.setText("-15");
        wall(45, 0, 0.1);
        dati.SegnoEmisfero = 1;
    }

    // The general generator's placer on the snapshot its generator takes
    // before it draws.
    void placeDirect() {
        LeggiDati(app);
        ZodiacoDiretta(app, recorder());
    }

    SignHandOff recorder() {
        return [this](const RunContext&, ZodiacSignRoutine draw, double x, double y,
                      double direction, double fourth) {
            handed.push_back({draw, {x, y}, direction, fourth});
        };
    }
    // The tip's shadow of the sun at declination (degrees) and hour angle
    // (radians) on the wall of the dial state.
    PlanePoint sunAt(double declination, double t) const {
        return ShadowOfSun(model(), declination * kDegree, t).point;
    }
    void expectOrder(const std::vector<const ExpectedSign*>& expected) const {
        ASSERT_EQ(handed.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(handed[k].draw, expected[k]->draw)
                << "sign " << k << " should be " << expected[k]->name;
        }
    }

    std::vector<HandedSign> handed;
};

// At 45 N on a south wall: every sign at its declination and minutes, in
// the table's order, upright, with the table's fourth argument; Cancer at the
// zone's mean noon.
TEST_F(ZodiacPlacementTest, TheGeneralGeneratorPlacesTheTwelveSigns) {
    placeDirect();
    ASSERT_EQ(handed.size(), 12u);
    for (std::size_t k = 0; k < 12; ++k) {
        const ExpectedSign& sign = kSigns[k];
        SCOPED_TRACE(sign.name);
        const HandedSign& h = handed[k];
        EXPECT_EQ(h.draw, sign.draw);
        EXPECT_EQ(h.direction, 90);
        EXPECT_EQ(h.fourth, sign.fourthIsOrthostyle ? 0.1 : 0.005);
        const PlanePoint model = sunAt(sign.direct, minutesToRadians(sign.minutes));
        EXPECT_NEAR(h.anchor.X, model.X, 1e-12);
        EXPECT_NEAR(h.anchor.Y, model.Y, 1e-12);
    }
    // The worked anchors, metres.
    testing::ExpectNear(handed[0].anchor, {0, -0.0305731}, 5e-8);
    testing::ExpectNear(handed[5].anchor, {0.0090833, -0.1}, 5e-8);
    testing::ExpectNear(handed[kCancer].anchor, {0, -0.2747477}, 5e-8);
    EXPECT_EQ(dati.Longitudine, -15);
    EXPECT_EQ(dati.LongitudineFuso, 0);
}

// The general generator's placer takes no snapshot of its own: it places
// the signs on the plane its run's snapshot left, the plane the rest of the
// drawing stands on, and leaves that snapshot as it found it, whatever the
// boxes have said since. (Its hemisphere and the real place's longitude are
// its run's, which the run reads once from the boxes as the snapshot does.)
TEST_F(ZodiacPlacementTest, TheGeneralGeneratorPlacesOnTheRunsSnapshot) {
    placeDirect();
    const std::vector<HandedSign> onTheSnapshot = handed;
    ASSERT_EQ(onTheSnapshot.size(), 12u);
    const DatiQuadrante snapshot = dati;
    struct Case {
        TextBox* box;
        const char* text;
    };
    const Case cases[] = {{&f.txtLAT, "30"}, {&f.txtDec, "40"}, {&f.TxtStilo, "0.2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->name() + " " + c.text);
        const std::string typed = c.box->text();
        c.box->setText(c.text);
        handed.clear();
        ZodiacoDiretta(app, recorder());
        c.box->setText(typed);
        EXPECT_EQ(dati.LatitudineGradi, snapshot.LatitudineGradi);
        EXPECT_EQ(dati.LatitudineRad, snapshot.LatitudineRad);
        EXPECT_EQ(dati.DeclinazioneRad, snapshot.DeclinazioneRad);
        EXPECT_EQ(dati.Ortostilo, snapshot.Ortostilo);
        EXPECT_EQ(dati.LongitudineDigitata, snapshot.LongitudineDigitata);
        ASSERT_EQ(handed.size(), onTheSnapshot.size());
        for (std::size_t k = 0; k < handed.size(); ++k) {
            EXPECT_EQ(handed[k].anchor.X, onTheSnapshot[k].anchor.X) << kSigns[k].name;
            EXPECT_EQ(handed[k].anchor.Y, onTheSnapshot[k].anchor.Y) << kSigns[k].name;
        }
    }
}

// The vertical generator's placer on the same dial: Capricorn at -26 and
// Cancer at 26, the other ten as before; on a wall declining west, Cancer
// two degrees of hour angle after the zone's mean noon. Off the zone
// meridian every sign moves by the analemma's correction.
TEST_F(ZodiacPlacementTest, TheVerticalGeneratorPlacesTheTwelveSigns) {
    struct Case {
        double wallDeclination;
        double cancerHourAngle;  // degrees
        double correction;       // degrees
    };
    const Case cases[] = {{0, 0, 0}, {-30, 0, 0}, {30, 2, 0}, {0, 0, 5}, {30, 2, -2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.wallDeclination << " " << c.correction);
        wall(45, c.wallDeclination, 0.1);
        handed.clear();
        ZodiacoPiana(app, c.correction * kDegree, recorder());
        // The sign's hour angle, radians.
        const auto hourAngle = [&c](const ExpectedSign& sign) {
            return (&sign == &kSigns[kCancer] ? c.cancerHourAngle * kDegree
                                              : minutesToRadians(sign.minutes)) -
                   c.correction * kDegree;
        };
        std::vector<const ExpectedSign*> shown;
        for (const ExpectedSign& sign : kSigns) {
            const double t = hourAngle(sign);
            if (sunAt(sign.wall, t).Y <= 0) {
                shown.push_back(&sign);
            }
        }
        expectOrder(shown);
        for (std::size_t k = 0; k < handed.size(); ++k) {
            const ExpectedSign& sign = *shown[k];
            SCOPED_TRACE(sign.name);
            EXPECT_EQ(handed[k].direction, 90);
            EXPECT_EQ(handed[k].fourth, sign.fourthIsOrthostyle ? 0.1 : 0.005);
            const PlanePoint model = sunAt(sign.wall, hourAngle(sign));
            EXPECT_NEAR(handed[k].anchor.X, model.X, 1e-12);
            EXPECT_NEAR(handed[k].anchor.Y, model.Y, 1e-12);
        }
    }
}

// A wall declining far east turns its back on the afternoon sun: those
// signs fall above the foot's level (the horizon of a wall first entered as
// vertical) and are left out; the others are drawn where they lie on the
// sheet, 15 m square with the foot in its middle (Taurus' sun grazes the
// wall and casts its shadow some 100 m away).
TEST_F(ZodiacPlacementTest, TheVerticalGeneratorLeavesOutSignsAboveTheHorizon) {
    wideSheet();
    wall(45, -85, 0.1);
    ZodiacoPiana(app, kOnTheZoneMeridian, recorder());
    std::vector<const ExpectedSign*> below;
    for (const ExpectedSign& sign : kSigns) {
        const PlanePoint p = sunAt(sign.wall, minutesToRadians(sign.minutes));
        if (p.Y <= 0 && std::fabs(p.X) < 7.5 && -p.Y < 7.5) {
            below.push_back(&sign);
        }
    }
    ASSERT_GT(below.size(), 0u);
    ASSERT_LT(below.size(), 12u);
    expectOrder(below);
}

// A sign stands only where its sun casts a shadow, above the horizon and in
// front of the wall. At latitude 10 the suns of Taurus to Cancer pass north
// of the zenith, behind a south wall; at 69 Capricorn's is 7 degrees below
// the horizon; a wall declining 100 degrees turns its back on every sign's.
// Each sign drawn stands on its own sun, up and in front.
TEST_F(ZodiacPlacementTest, TheGeneralGeneratorPlacesOnlySignsWhoseSunLightsTheWall) {
    struct Case {
        double latitude, wallDeclination;
        std::vector<std::string> missing;
    };
    const std::vector<std::string> all = {"Capricorn", "Sagittarius", "Aquarius", "Scorpio",
                                          "Pisces",    "Libra",       "Aries",    "Taurus",
                                          "Virgo",     "Gemini",      "Leo",      "Cancer"};
    const Case cases[] = {
        {10, 0, {"Taurus", "Virgo", "Gemini", "Leo", "Cancer"}},
        {69, 0, {"Capricorn"}},
        {50, 100, all},
        {45, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << " " << c.wallDeclination);
        wall(c.latitude, c.wallDeclination, 0.1);
        handed.clear();
        placeDirect();
        std::vector<const ExpectedSign*> shown;
        for (const ExpectedSign& sign : kSigns) {
            if (std::find(c.missing.begin(), c.missing.end(), sign.name) == c.missing.end()) {
                shown.push_back(&sign);
            }
        }
        expectOrder(shown);
        const testing::PlaneAxes axes = testing::AxesOf(model());
        for (std::size_t k = 0; k < handed.size() && k < shown.size(); ++k) {
            SCOPED_TRACE(shown[k]->name);
            const testing::SunOnDial sun = testing::SunAtPoint(model(), handed[k].anchor);
            EXPECT_NEAR(sun.declination, shown[k]->direct * kDegree, 1e-9);
            EXPECT_NEAR(sun.hourAngle, minutesToRadians(shown[k]->minutes), 1e-9);
            EXPECT_GT(sun.altitude, 0);
            const testing::Vec3 rays =
                testing::SunDirection(model().phi, sun.declination, sun.hourAngle);
            EXPECT_GT(testing::Dot(rays, axes.normal), 0);
        }
    }
}

// The vertical generator's placer keeps the same rule: at latitude 75 on a
// wall facing north the signs' suns at noon are behind the wall, most of
// them below the horizon too, where the rays through the tip from behind
// meet the wall below the foot. No sign is drawn.
TEST_F(ZodiacPlacementTest, TheVerticalGeneratorLeavesOutSignsWhoseSunIsBehindTheWall) {
    wall(75, 180, 0.1);
    ZodiacoPiana(app, kOnTheZoneMeridian, recorder());
    EXPECT_TRUE(handed.empty());
    // Capricorn's sun is 11 degrees below the horizon; its rays meet the
    // wall below the foot.
    EXPECT_LT(sunAt(-26, 0).Y, 0);
}

// A latitude typed south: the general generator's placer takes the mirrored
// declinations (Capricorn +25, Cancer -27) at unchanged hour angles.
TEST_F(ZodiacPlacementTest, ASouthernDialMirrorsTheDeclinationsOnly) {
    f.txtLAT.setText("-45");
    dati.SegnoEmisfero = -1;
    placeDirect();
    ASSERT_EQ(handed.size(), 12u);
    EXPECT_EQ(dati.LatitudineRad, 45 * Pi / 180);
    for (std::size_t k = 0; k < 12; ++k) {
        const ExpectedSign& sign = kSigns[k];
        SCOPED_TRACE(sign.name);
        const PlanePoint model = sunAt(sign.directSouth, minutesToRadians(sign.minutes));
        EXPECT_NEAR(handed[k].anchor.X, model.X, 1e-12);
        EXPECT_NEAR(handed[k].anchor.Y, model.Y, 1e-12);
    }
}

// Lengths typed in millimetres give the same anchors in metres; the fourth
// argument is the orthostyle as typed.
TEST_F(ZodiacPlacementTest, MillimetresGiveTheSameAnchorsInMetres) {
    placeDirect();
    ZodiacoPiana(app, kOnTheZoneMeridian, recorder());
    const std::vector<HandedSign> inMetres = handed;
    handed.clear();
    f.TxtStilo.setText("100");
    LeggiDatiPiana(app);
    dati.FattoreUnita = 0.001;
    placeDirect();
    ZodiacoPiana(app, kOnTheZoneMeridian, recorder());
    ASSERT_EQ(handed.size(), inMetres.size());
    for (std::size_t k = 0; k < handed.size(); ++k) {
        EXPECT_NEAR(handed[k].anchor.X, inMetres[k].anchor.X, 1e-15) << k;
        EXPECT_NEAR(handed[k].anchor.Y, inMetres[k].anchor.Y, 1e-15) << k;
        EXPECT_EQ(handed[k].fourth, inMetres[k].fourth == 0.1 ? 100 : 0.005) << k;
    }
}

// At latitude 26 Cancer's sun at mean noon stands at the zenith, in the
// wall's plane: it has no point, so Cancer is not drawn (nor drawn at Leo's
// place); the other eleven are where they belong.
TEST_F(ZodiacPlacementTest, ASignWithoutAPointIsLeftOut) {
    wall(26, 0, 0.1);
    ZodiacoPiana(app, kOnTheZoneMeridian, recorder());
    std::vector<const ExpectedSign*> first11;
    for (std::size_t k = 0; k < kCancer; ++k) {
        first11.push_back(&kSigns[k]);
    }
    expectOrder(first11);
    for (std::size_t k = 0; k < handed.size(); ++k) {
        const PlanePoint model = sunAt(kSigns[k].wall, minutesToRadians(kSigns[k].minutes));
        EXPECT_NEAR(handed[k].anchor.X, model.X, 1e-12) << kSigns[k].name;
        EXPECT_NEAR(handed[k].anchor.Y, model.Y, 1e-12) << kSigns[k].name;
    }
}

// On the transformed dial of a horizontal plane the wall placer mirrors the
// sun (every sign at the opposite declination); the plane has no horizon on
// the wall (it lies at infinity), so every sign whose sun stands in front of
// the plane goes through; once the dial is an ordinary wall again the sun
// is no longer mirrored, though InclinazioneCopia keeps its value.
TEST_F(ZodiacPlacementTest, OnlyTheTransformedHorizontalPlaneIsMirrored) {
    type({{&f.txtLAT, "45"}, {&f.txtDec, "0"}, {&f.txtInc, "90"}, {&f.txtLonG, "-15"}});
    f.cmdTrasforma.click();
    ASSERT_EQ(dati.QuadranteTrasformato, 1);
    ASSERT_EQ(dati.InclinazioneCopia, HalfPi);
    LeggiDatiPiana(app);
    dati.FattoreUnita = 1;
    ZodiacoPiana(app, kOnTheZoneMeridian, recorder());
    ASSERT_EQ(handed.size(), 12u);
    for (std::size_t k = 0; k < 12; ++k) {
        const ExpectedSign& sign = kSigns[k];
        SCOPED_TRACE(sign.name);
        // The equivalent wall faces north: Cancer's rule takes 2 degrees.
        const double t = k == kCancer ? 2 * kDegree : minutesToRadians(sign.minutes);
        const PlanePoint model = sunAt(-sign.wall, t);
        const double size = std::max(1.0, std::hypot(model.X, model.Y));
        EXPECT_NEAR(handed[k].anchor.X, model.X, 1e-12 * size);
        EXPECT_NEAR(handed[k].anchor.Y, model.Y, 1e-12 * size);
    }

    // A new wall ends the transformed state.
    f.txtLAT.setText("40");
    f.txtDec.setText("0");
    LeggiDatiPiana(app);
    ASSERT_EQ(dati.QuadranteTrasformato, 0);
    ASSERT_EQ(dati.InclinazioneCopia, HalfPi);
    handed.clear();
    ZodiacoPiana(app, kOnTheZoneMeridian, recorder());
    ASSERT_EQ(handed.size(), 12u);
    const PlanePoint capricorn = sunAt(-26, 0);
    EXPECT_NEAR(handed[0].anchor.X, capricorn.X, 1e-12);
    EXPECT_NEAR(handed[0].anchor.Y, capricorn.Y, 1e-12);
}

// On a transformed dial the general generator's placer stands at 12:00 zone
// mean time of the real place, which the wall holds where the wall's own
// longitude (the box "Trasforma" wrote, with the zone time ticked) puts it,
// and leaves the real place's longitude in Longitudine.
TEST_F(ZodiacPlacementTest, ATransformedDialStandsAtTheRealPlacesZoneNoon) {
    tick(f.ck_Etna);
    type({{&f.txtLAT, "45"}, {&f.txtDec, "30"}, {&f.txtInc, "40"}, {&f.txtLonG, "-10"}});
    f.cmdTrasforma.click();
    ASSERT_EQ(dati.QuadranteTrasformato, 1);
    const double wallLongitude = Val(f.txtLonG.text());
    ASSERT_NE(wallLongitude, -10);
    placeDirect();
    ASSERT_EQ(dati.QuadranteTrasformato, 1);
    EXPECT_EQ(dati.Longitudine, -10);
    EXPECT_EQ(dati.LongitudineFuso, 5);
    ASSERT_EQ(handed.size(), 12u);
    const PlanePoint cancer = sunAt(25, -(wallLongitude + 15) * Pi / 180);
    EXPECT_NEAR(handed[kCancer].anchor.X, cancer.X, 1e-12);
    EXPECT_NEAR(handed[kCancer].anchor.Y, cancer.Y, 1e-12);
}

}  // namespace
}  // namespace merivane
