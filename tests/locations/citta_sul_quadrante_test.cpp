// "P" with "F" ticked: the built-in places marked on the dial.

#include "locations/citta_sul_quadrante.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/salvataggio.h"
#include "app/startup.h"
#include "locations/built_in_places.h"
#include "runtime/constants.h"
#include "support/sky_key_for_tests.h"
#include "world_fixture.h"

namespace merivane::testing {
namespace {

TEST(BuiltInPlaces, RunFromEastToWestWithTheirNamesAsDrawn) {
    EXPECT_TRUE(std::is_sorted(
        kBuiltInPlaces.begin(), kBuiltInPlaces.end(),
        [](const BuiltInPlace& a, const BuiltInPlace& b) { return a.longitude < b.longitude; }));
    for (const BuiltInPlace& place : kBuiltInPlaces) {
        EXPECT_LE(std::abs(place.latitude), 90) << place.name;
        EXPECT_LE(std::abs(place.longitude), 180) << place.name;
    }
    const struct {
        int index;
        const char* name;
        double longitude, latitude;
    } cases[] = {
        {0, "Wellington", -174.7752, -41.2855},
        {50, "Cyprus", -33.3665, 35.1669},
        {72, "Roma", -12.46, 41.9},
        {79, "London", 0, 51.5},
        {107, "New York", 72.6855, 40.7},
        {148, "Helena ", 112.027, 46.596},
        {150, "Boise", 116.2375, 43.6137},
        {163, "Midway Island", 177.3761, 28.2101},
    };
    for (const auto& c : cases) {
        const BuiltInPlace& place = kBuiltInPlaces[c.index];
        EXPECT_EQ(place.name, c.name);
        EXPECT_EQ(place.longitude, c.longitude);
        EXPECT_EQ(place.latitude, c.latitude);
    }
}

using CittaSulQuadranteTest = WorldTest;

// The default dial, in metres and in millimetres, with and without "Inv".
TEST_F(CittaSulQuadranteTest, EachPlaceIsMarkedAtTheTipsShadowOfItsSun) {
    const struct {
        int index;
        const char* name;
    } places[] = {{72, "Roma"}, {52, "Cairo"}, {79, "London"}, {107, "New York"}};
    for (const bool millimetres : {false, true}) {
        for (const bool inverted : {false, true}) {
            tick(f.ChCentimetro, millimetres);
            f.TxtStilo.setText(millimetres ? "195" : ".195");
            tick(f.ck_inv, inverted);
            for (const auto& place : places) {
                SCOPED_TRACE(std::string(place.name) + (millimetres ? ", mm" : ", m") +
                             (inverted ? ", inverted" : ""));
                plot.Clear();
                const std::string index = std::to_string(place.index);
                markPlaces(index, index);
                const BuiltInPlace& table = kBuiltInPlaces[place.index];
                const std::optional<PlanePoint> expected =
                    OnDefaultDial(table.longitude, (inverted ? 1 : -1) * table.latitude);
                if (!expected) {
                    EXPECT_TRUE(canvasEmpty());
                    continue;
                }
                const std::vector<CityMark> drawn = marks();
                ASSERT_EQ(drawn.size(), 1u);
                EXPECT_EQ(drawn[0].name, place.name);
                ExpectNear(drawn[0].centre, *expected);

                const RecordFigura& circle = lists().ListaFigure[1];
                EXPECT_EQ(circle.Tipo, "C");
                EXPECT_EQ(circle.R3, 0.0009);
                EXPECT_EQ(circle.R4, 1);
                EXPECT_EQ(PaletteIndex(circle.Color), 14);
                EXPECT_EQ(circle.FillColor, static_cast<std::int32_t>(QBColor(12)));
                EXPECT_EQ(circle.Valore1, Tagged(-TwoPi));
                EXPECT_EQ(circle.Valore2, Tagged(0.0));
                const RecordTesto& text = lists().ListaTesti[1];
                EXPECT_EQ(text.X, circle.R1);
                EXPECT_DOUBLE_EQ(text.Y, 0.02 + circle.R2);
            }
        }
    }
    // Roma on the plane, as the dial's maker measures it.
    tick(f.ChCentimetro, false);
    f.TxtStilo.setText(".195");
    tick(f.ck_inv, false);
    plot.Clear();
    markPlaces("72", "72");
    ASSERT_EQ(marks().size(), 1u);
    ExpectNear(marks()[0].centre, {0.0403779, 0.0848690});
}

TEST_F(CittaSulQuadranteTest, TheRangeCountsInStepsOfOneAndReadsOnlyTheTable) {
    // The dial at 150 east, so that the places read stand near its noon.
    f.txtLonG.setText("-150");
    const struct {
        const char *first, *last;
        std::vector<std::string> names;
    } cases[] = {
        {"2.5", "6", {"Sidney", "Port Moresby", "Port Moresby", "Saipan"}},
        {"3", "2", {}},
        {"-2.5", "1.5", {"Wellington", "Wellington", "Sidney"}},
        {"162.4", "1e9", {"Tonga", "Midway Island"}},
        {"164", "170", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " to " + c.last);
        plot.Clear();
        plot.Messaggio("");
        markPlaces(c.first, c.last);
        EXPECT_EQ(markedNames(), c.names);
        EXPECT_EQ(plot.p_mess.caption(), "Mappa");
        EXPECT_EQ(f.punto.value(), CheckBox::kUnticked);
    }
}

TEST_F(CittaSulQuadranteTest, AHugeRangeEndsAtOnceWithEveryLitPlaceOnce) {
    markPlaces("0", "163");
    const std::vector<std::string> whole = markedNames();
    EXPECT_GT(whole.size(), 20u);
    EXPECT_EQ(std::set<std::string>(whole.begin(), whole.end()).size(), whole.size())
        << "one click marks each place once";

    plot.Clear();
    markPlaces("-20", "1e9");
    EXPECT_EQ(markedNames(), whole);

    plot.Clear();
    markPlaces("-1e308", "1e308");
    EXPECT_EQ(markedNames(), whole);
}

// London stands on the dial's meridian; inverted, its sun stands north of
// the zenith, behind a wall facing south.
TEST_F(CittaSulQuadranteTest, NoMarkWhereTheSunIsBehindTheWallEvenOnTheMeridian) {
    type({{&f.txtDec, "0"}, {&f.txtInc, "0"}});
    for (const bool inverted : {false, true}) {
        plot.Clear();
        tick(f.ck_inv, inverted);
        markPlaces("79", "79");
        EXPECT_EQ(markedNames(),
                  inverted ? std::vector<std::string>{} : std::vector<std::string>{"London"});
    }
}

// After "Trasforma" the places are the typed plane's: the same cities, each
// as far from the foot and at the same height, where the equivalent wall
// holds its sun (a level plane's wall at the opposite declination and lit
// from behind, a wall across the equator as its twin, which "Invert X"
// mirrors), whether or not the zone time was ticked when it was turned.
TEST_F(CittaSulQuadranteTest, ATransformedPlaneMarksTheTypedPlanesPlacesWhereTheyWere) {
    struct Case {
        const char *latitude, *declination, *inclination;
        bool zoneTime;
        // The wall is drawn as the mirror of the plane's drawing: the
        // northern twin of a wall south of the equator, for a place north
        // of it.
        bool mirrored;
    };
    const Case cases[] = {
        {"30", "0", "90", false, false},    {"-30", "0", "90", false, false},
        {"45", "30", "90", true, false},    {"30", "180", "45", false, true},
        {"-40", "20", "130", false, false}, {"50", "-60", "30", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + "/" + c.declination + "/" + c.inclination);
        tick(f.ck_Etna, c.zoneTime);
        type({{&f.txtLAT, c.latitude},
              {&f.txtDec, c.declination},
              {&f.txtInc, c.inclination},
              {&f.TxtStilo, "0.195"},
              {&f.txtLonG, "7"}});
        plot.Clear();
        markPlaces("0", "170");
        const std::vector<CityMark> typed = marks();
        f.cmdTrasforma.click();
        ASSERT_EQ(dati.QuadranteTrasformato, 1);
        plot.Clear();
        markPlaces("0", "170");
        const std::vector<CityMark> transformed = marks();
        EXPECT_FALSE(typed.empty());
        ASSERT_EQ(transformed.size(), typed.size());
        for (std::size_t k = 0; k < typed.size(); ++k) {
            SCOPED_TRACE(typed[k].name);
            EXPECT_EQ(transformed[k].name, typed[k].name);
            // The wall's and the plane's terms leave the rounded pi's residues
            // apart, which a grazing sun carries out with it: a place a
            // thousand orthostyles off is compared to its first digits.
            const double distance = std::hypot(typed[k].centre.X, typed[k].centre.Y);
            const double slack = 1e-7 * (1 + distance * distance);
            EXPECT_NEAR(transformed[k].centre.X,
                        c.mirrored ? -typed[k].centre.X : typed[k].centre.X, slack);
            EXPECT_NEAR(transformed[k].centre.Y, typed[k].centre.Y, slack);
        }
    }
}

// The place marks among what a drawing stored: each mark's dot (its radius
// and fill are the marks' own) with the name written just below it.
std::vector<CityMark> PlaceMarks(const DisplayLists& lists) {
    std::vector<CityMark> found;
    for (std::size_t k = 1; k < lists.ListaFigure.size(); ++k) {
        const RecordFigura& dot = lists.ListaFigure[k];
        if (dot.Tipo != "C" || dot.R3 != 0.0009 ||
            dot.FillColor != static_cast<std::int32_t>(QBColor(12))) {
            continue;
        }
        CityMark mark{{dot.R1, -dot.R2}, ""};
        for (std::size_t t = 1; t < lists.ListaTesti.size(); ++t) {
            const RecordTesto& text = lists.ListaTesti[t];
            if (text.X == dot.R1 && std::fabs(text.Y - (0.02 + dot.R2)) < 1e-12) {
                mark.name = text.Testo;
                mark.name.erase(mark.name.find_last_not_of(' ') + 1);
            }
        }
        found.push_back(mark);
    }
    return found;
}

// A document of a transformed plane that holds "P" ticked with "F": opening
// it marks the places on the drawing "Apri" makes of the document's own
// dial, in a fresh program and after a dial of the other hemisphere was
// drawn: where each place's sun lights the plane, at its tip's shadow on the
// plane's drawing (mirrored where the wall lies across the equator).
TEST_F(CittaSulQuadranteTest, ADocumentOpenedMarksItsPlacesOnItsOwnDrawing) {
    struct Case {
        double latitude, declination, inclination;  // degrees
        bool mirrored;
    };
    const Case cases[] = {{30, 0, 90, false}, {-30, 0, 90, false}, {30, 180, 45, true}};
    constexpr double kLongitude = 7;     // degrees west
    constexpr double kOrthostyle = 0.2;  // metres
    for (const Case& c : cases) {
        for (const bool otherDrawnBefore : {false, true}) {
            SCOPED_TRACE(::testing::Message()
                         << c.latitude << "/" << c.declination << "/" << c.inclination
                         << (otherDrawnBefore ? ", after a dial of the other hemisphere" : ""));
            tick(f.ck_Etna, false);
            tick(f.ckFunzione, false);
            tick(f.CkUNI, false);
            type({{&f.txtLAT, std::to_string(c.latitude)},
                  {&f.txtDec, std::to_string(c.declination)},
                  {&f.txtInc, std::to_string(c.inclination)},
                  {&f.TxtStilo, std::to_string(kOrthostyle)},
                  {&f.txtLonG, std::to_string(kLongitude)},
                  {&f.txtEAST, "0"},
                  {&f.txtWest, "170"}});
            f.cmdTrasforma.click();
            // A level plane's wall is drawn by the universal generator.
            tick(f.CkUNI, c.inclination == 90);
            tick(f.ckFunzione);
            SalvaQuadrante(app, "places.mvd");
            // "P" is saved ticked where its last run drew nothing.
            std::string document = platform.readFile("places.mvd");
            const std::string unticked = "> 0</punto>";
            const std::size_t at = document.find(unticked);
            ASSERT_NE(at, std::string::npos);
            document.replace(at, unticked.size(), "> 1</punto>");
            platform.writeFile("places.mvd", document);

            ScriptedPlatform otherPlatform;
            Application other{otherPlatform};
            Main(other);
            if (otherDrawnBefore) {
                type({{&other.mdiForm1.txtLAT, c.latitude > 0 ? "-45" : "45"},
                      {&other.mdiForm1.txtDec, "30"},
                      {&other.mdiForm1.txtInc, "0"}});
                other.mdiForm1.cmdRun.click();
            }
            otherPlatform.queueOpenFile(platform.pathOf("places.mvd").string());
            other.mdiForm1.mnuApri.click();
            EXPECT_EQ(other.mdiForm1.punto.value(), CheckBox::kUnticked);

            const std::vector<CityMark> marks = PlaceMarks(other.frmIX.daZoza1.lists());
            const double r = M_PI / 180;
            const DialPlane typed{c.latitude * r, c.declination * r, c.inclination * r,
                                  kOrthostyle};
            std::size_t next = 0;
            int lit = 0;
            for (const BuiltInPlace& place : kBuiltInPlaces) {
                std::string name(place.name);
                name.erase(name.find_last_not_of(' ') + 1);
                SCOPED_TRACE(name);
                const ShadowModel shadow = ShadowOfSun(BuiltPlane(typed), -place.latitude * r,
                                                       (place.longitude - kLongitude) * r);
                const bool marked = next < marks.size() && marks[next].name == name;
                if (std::fabs(shadow.facing) < 1e-6) {
                    next += marked ? 1 : 0;  // grazing: lit or not as the rounding falls
                    continue;
                }
                if (shadow.facing < 0) {
                    continue;
                }
                ++lit;
                if (!marked) {
                    ADD_FAILURE() << "no mark where the place's sun lights the plane";
                    break;
                }
                PlanePoint expected = AsDrawn(typed, shadow.point);
                expected.X = c.mirrored ? -expected.X : expected.X;
                const double distance = std::hypot(expected.X, expected.Y);
                const double slack = 1e-7 * (1 + distance * distance);
                EXPECT_NEAR(marks[next].centre.X, expected.X, slack);
                EXPECT_NEAR(marks[next].centre.Y, expected.Y, slack);
                ++next;
            }
            EXPECT_GT(lit, 0);
            EXPECT_EQ(next, marks.size());
        }
    }
}

TEST_F(CittaSulQuadranteTest, LeavesTheDialStateItReadWithTheUnitFactorOfTheMmBox) {
    tick(f.ChCentimetro);
    type({{&f.TxtStilo, "195"}, {&f.txtLAT, "-33.5"}, {&f.txtInc, "90"}});
    markPlaces("0", "0");
    EXPECT_EQ(dati.FattoreUnita, 0.001);
    EXPECT_EQ(SignedDegrees(dati.LatitudineGradi), -33.5);
    EXPECT_EQ(dati.LatitudineRad, 33.5 * Pi / 180);  // the twin's, drawn
    EXPECT_EQ(dati.DeclinazioneGradi, -20);
    EXPECT_EQ(dati.DeclinazioneRad, 0);
    EXPECT_DOUBLE_EQ(dati.Ortostilo, 195);  // the typed unit, as every snapshot
}

// Texts that are no numbers, numbers beyond any dial, planes and places at
// the poles: every run ends, unticks "P" and stores finite points only.
TEST_F(CittaSulQuadranteTest, AnyTextInTheBoxesEndsWithFinitePoints) {
    writeOutline({"Abc1;90;0", "Abc1;89;10", "Abc1;-90;0", "Abc1;-89;10", "Abc1;0;0", "Abc1;1;1"});
    f.Filtertxt.setText("1e300");
    const std::vector<std::pair<TextBox*, std::string>> inputs[] = {
        {{&f.txtLAT, "90"}},
        {{&f.txtLAT, "-90"}},
        {{&f.txtInc, "90"}},
        {{&f.txtInc, "-90"}},
        {{&f.txtInc, "90"}, {&f.txtDec, "120"}},
        {{&f.txtInc, "120"}},
        {{&f.txtLAT, "abc"}, {&f.txtDec, ""}, {&f.txtInc, "-"}, {&f.TxtStilo, "x"}},
        {{&f.txtLonG, "-1e308"}, {&f.TxtStilo, "1e308"}, {&f.txtDec, "1e308"}},
        {{&f.txtX0, "-1e308"}, {&f.txtX1, "1e308"}, {&f.txtY0, "1e308"}, {&f.txtY1, "-1e308"}},
    };
    for (const auto& boxes : inputs) {
        SCOPED_TRACE(boxes.front().second);
        Main(app);
        plot.Clear();
        for (const auto& [box, text] : boxes) {
            box->setText(text);
        }
        load();
        plotOutlines();
        markPlaces("-1e308", "1e308");
        EXPECT_EQ(f.punto.value(), CheckBox::kUnticked);
        for (const RecordLinea& line : lists().ListaLinee) {
            EXPECT_TRUE(std::isfinite(line.X1) && std::isfinite(line.Y1) &&
                        std::isfinite(line.X2) && std::isfinite(line.Y2));
        }
        for (const CityMark& mark : marks()) {
            EXPECT_TRUE(std::isfinite(mark.centre.X) && std::isfinite(mark.centre.Y));
        }
    }
}

}  // namespace
}  // namespace merivane::testing
