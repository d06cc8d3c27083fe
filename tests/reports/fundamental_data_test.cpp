// The fundamental-data report ("Dati" before any transformation) on Form1,
// and its printer twin.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dial_data_fixture.h"
#include "runtime/constants.h"
#include "support/sky_key_for_tests.h"

namespace merivane::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::string kHourTableHeader = "AO            ora           Ascissa eq";
const std::string kMakerLine = "Merivane - sundial designer";

class FundamentalDataTest : public DialDataTest {
protected:
    // The rows of the equinoctial hour table: the lines between its header
    // and the last maker's line.
    std::vector<std::string> hourRows() {
        const std::vector<std::string> all = lines(app.form1);
        std::vector<std::string> rows;
        bool inTable = false;
        for (const std::string& line : all) {
            if (line == kHourTableHeader) {
                inTable = true;
            } else if (line == kMakerLine) {
                inTable = false;
            } else if (inTable) {
                rows.push_back(line);
            }
        }
        return rows;
    }
};

// A vertical wall facing south at latitude 45: its whole report, colours
// included. The numbers follow from the wall: the style at 45 degrees, the
// centre a tan 45 above the foot, the solstice noon points at
// -tan(45 -+ 23.445), the hour abscissas sqrt 2 tan(hour angle).
TEST_F(FundamentalDataTest, SouthWallAt45IsTheWholeFixtureReport) {
    dial("45", "0", "0");
    type({{&f.txtDelta, "11.5"}, {&f.TxtFraz, "1"}});
    pressDati();
    EXPECT_EQ(ColouredLines(app.form1), FixtureLines("fundamental_south_wall_45.txt"));
    EXPECT_TRUE(app.form1.visible());
    // The chosen day line's second abscissa stands at the zone after
    // column 84.
    const std::string chosen =
        lineStarting(lines(app.form1), "Ascisse delle intersezioni della linea diurna");
    EXPECT_EQ(chosen.find("3.402849", 90), 98u);
}

// The plane of latitude 45, declination 30, inclination 20, orthostyle 1 m.
TEST_F(FundamentalDataTest, DecliningInclinedPlane) {
    dial("45", "30", "20");
    type({{&f.txtDelta, "11.5"}, {&f.TxtFraz, "1"}});
    const DatiQuadrante before = dati;
    pressDati();
    const std::vector<std::string> all = lines(app.form1);
    for (const char* expected : {
             "Assostilo: ipotenusa 2.99762 m",
             "Elevazione dello stilo -19.48725 °",
             "Angolo sustilare 22.02661 °",
             "Angolo orario sustilare, angolo al polo 29.89398 °",
             "Longitudine per lemniscata sustilare -44.89398 °",
             "CX = -1.05982 m   CY = 2.61965 m          Coordinate del centro",
             "ORA VERA SUSTILARE 13.99293  13  59 34.55",
         }) {
        EXPECT_THAT(all, Contains(expected));
    }
    // No day-line cuts on an inclined plane: the maker's line, then the
    // empty line before the hour table.
    const auto maker = std::find(all.begin(), all.end(), kMakerLine);
    ASSERT_NE(maker, all.end());
    EXPECT_EQ(*(maker + 1), "");
    EXPECT_EQ(hourRows().size(), 13u);
    // The report's quantities stay in the report: no later drawing reads
    // them from the dial state.
    EXPECT_EQ(dati.AngoloOrarioSustilare, before.AngoloOrarioSustilare);
    EXPECT_EQ(dati.CentroX, before.CentroX);
    EXPECT_EQ(Unsealed(dati.InclinazioneCopia), Unsealed(before.InclinazioneCopia));
}

TEST_F(FundamentalDataTest, HourFractionsAndZoneTime) {
    dial("45", "0", "0", "1", "-7.5");
    type({{&f.TxtFraz, "2"}});
    pressDati();
    std::vector<std::string> rows = hourRows();
    ASSERT_EQ(rows.size(), 25u);
    EXPECT_THAT(rows[1], StartsWith("-82.5          6.5 "));

    // With the zone time the hour angle is counted from the zone meridian,
    // 7.5 degrees east of the place; the hour column stays 6 to 18.
    tick(f.ck_Etna);
    type({{&f.TxtFraz, "1"}});
    pressDati();
    rows = hourRows();
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_THAT(rows.front(), StartsWith("-97.5          6 "));
    EXPECT_THAT(rows.back(), StartsWith(" 82.5          18 "));
    // x of AO = 15 is sqrt 2 tan(15 - 7.5 degrees).
    EXPECT_EQ(rows[7], " 7.5" + std::string(10, ' ') + " 13" + std::string(11, ' ') + "0.186");
}

// Bad input ends the table or leaves out what cannot be computed; the report
// always ends with its maker's line.
TEST_F(FundamentalDataTest, HourFractionOfZeroNothingOrNegativePrintsNoRows) {
    for (const char* fraction : {"0", "", "-1"}) {
        SCOPED_TRACE(fraction);
        dial("45", "0", "0");
        type({{&f.TxtFraz, fraction}});
        pressDati();
        const std::vector<std::string> all = lines(app.form1);
        ASSERT_GE(all.size(), 2u);
        EXPECT_EQ(all[all.size() - 2], kHourTableHeader);
        EXPECT_EQ(all.back(), kMakerLine);
    }
    // A fraction beyond one row a minute prints one row a minute.
    type({{&f.TxtFraz, "1000"}});
    pressDati();
    EXPECT_EQ(hourRows().size(), 721u);
}

TEST_F(FundamentalDataTest, ChosenDeclinationZeroDropsItsEccentricityAndItsCuts) {
    dial("45", "0", "0");
    type({{&f.txtDelta, "0"}});
    pressDati();
    const std::vector<std::string> all = lines(app.form1);
    EXPECT_EQ(lineStarting(all, "linee diurne  "), "");
    EXPECT_THAT(all, Contains("declinazione sole a scelta   0  °"));
    EXPECT_EQ(lineStarting(all, "Ascisse delle intersezioni della linea diurna"), "");
    EXPECT_EQ(lineStarting(all, "Ordinate delle intersezioni della linea diurna"), "");
    EXPECT_NE(lineStarting(all, "Ascisse delle intersezioni dei solstizi"), "");
}

// The polar style of a wall facing due east runs parallel to it: the centre
// is at infinity, and the polar style has no length to print.
TEST_F(FundamentalDataTest, WallFacingDueEastHasItsCentreAtInfinity) {
    dial("45", "-90", "0");
    pressDati();
    const std::vector<std::string> all = lines(app.form1);
    EXPECT_THAT(all, Contains("CX = inf   CY = inf         Coordinate del centro"));
    EXPECT_EQ(lineStarting(all, "Assostilo"), "");
}

// The substyle's true time prints its seconds to two decimals: a wall on
// the equator turned 45 degrees has its substyle at 18 o'clock, which the
// rounded pi leaves a hair short of it; it prints 18 0 00.00, not
// 17 59 60.00.
TEST_F(FundamentalDataTest, SubstyleTimeCarriesSecondsThatRoundTo60) {
    dial("0", "45", "0");
    pressDati();
    EXPECT_THAT(lines(app.form1), Contains("ORA VERA SUSTILARE 18.00000  18  0 00.00"));
}

// At the equator the report computes just off it (1e-7 rad); that stand-in
// stays in the report, not in the plane later drawings read.
TEST_F(FundamentalDataTest, TheEquatorsStandInStaysInTheReport) {
    dial("0", "45", "0");
    pressDati();
    EXPECT_EQ(dati.LatitudineRad, 0);
}

TEST_F(FundamentalDataTest, LettersInEveryBoxReadAsZero) {
    for (TextBox* box :
         {&f.txtLAT, &f.txtDec, &f.txtInc, &f.txtLonG, &f.TxtStilo, &f.txtDelta, &f.TxtFraz}) {
        box->setText("abc");
    }
    pressDati();
    const std::vector<std::string> all = lines(app.form1);
    EXPECT_THAT(all, Contains("Latitudine  0  °"));
    EXPECT_EQ(all.back(), kMakerLine);
    for (const std::string& line : all) {
        EXPECT_THAT(line, Not(HasSubstr("nan")));
    }
}

// "Dati" describes the dial a run draws, before the run as after it: a
// southern dial is its northern twin (the style's elevation and the centre of
// latitude 40), and the latitude row prints the latitude as typed, on the
// screen and on paper.
TEST_F(FundamentalDataTest, ASouthernDialReadsTheSameBeforeAndAfterARun) {
    dial("-40", "-20", "15");
    pressDati();
    const std::vector<std::string> before = lines(app.form1);
    EXPECT_THAT(before, Contains("Latitudine -40  °"));
    EXPECT_THAT(before, Contains("Elevazione dello stilo -31.93470 °"));
    EXPECT_THAT(before, Contains(HasSubstr("0.49532")));
    EXPECT_THAT(before, Contains(HasSubstr("1.52603")));

    f.cmdRun.click();
    ASSERT_EQ(f.txtLAT.text(), "-40");
    pressDati();
    EXPECT_EQ(lines(app.form1), before);
    app.form1.menuFond_Click();
    EXPECT_THAT(printedLines(), Contains("Latitudine -40  °"));
}

// The polar style's row follows the declination the report read, whatever
// the last snapshot read.
TEST_F(FundamentalDataTest, PolarStyleRowFollowsTheDeclinationRead) {
    dial("45", "30", "0");
    dati.DeclinazioneGradi = 90;
    pressDati();
    EXPECT_NE(lineStarting(lines(app.form1), "Assostilo: ipotenusa "), "");
    // 270 folds to -90 for the computation; the row shows it as typed.
    type({{&f.txtDec, "270"}});
    pressDati();
    EXPECT_EQ(lineStarting(lines(app.form1), "Assostilo"), "");
    EXPECT_THAT(lines(app.form1), Contains("Declinazione  270 °"));
}

TEST_F(FundamentalDataTest, MillimetresPrintTheTypedLengthsWithTheirUnit) {
    dial("45", "0", "0", "100");
    tick(f.ChCentimetro);
    pressDati();
    const std::vector<std::string> all = lines(app.form1);
    EXPECT_THAT(all, Contains("Ortostilo: cateto 100 mm"));
    EXPECT_THAT(all, Contains("CX = 0.00000 mm   CY = 100.00000 mm       Coordinate del centro"));
    EXPECT_EQ(dati.FattoreUnita, 0.001);
}

// Form1's menu prints the report Form1 shows in black as one document, here
// of two pages; Form1 keeps the report it shows.
TEST_F(FundamentalDataTest, PrintMenuPrintsTheSameLinesInBlackAndKeepsTheWindow) {
    dial("45", "0", "0");
    type({{&f.txtDelta, "11.5"}, {&f.TxtFraz, "2"}});
    pressDati();
    const std::string shown = app.form1.text();

    app.form1.menuFond_Click();

    EXPECT_EQ(app.form1.text(), shown);
    EXPECT_TRUE(app.form1.visible());
    EXPECT_EQ(printedLines(), Trimmed(lines(app.form1)));
    EXPECT_THAT(printedColours(), ElementsAre(0u));
    EXPECT_EQ(platform.recordingPrinter().callsOf<NewPageCall>().size(), 1u);
    EXPECT_EQ(platform.recordingPrinter().endedDocuments(), 1);
    EXPECT_THAT(platform.msgBoxes(), ::testing::IsEmpty());
}

// "Trasforma" writes the equivalent wall into the boxes; Form1, which showed
// the plane typed before, still shows it, and its menu prints that plane's
// lines, before "Trasforma" as after it: the latitude, declination and
// inclination as typed, not the wall's.
TEST_F(FundamentalDataTest, AfterTrasformaTheMenuPrintsThePlaneForm1Shows) {
    struct Case {
        const char *latitude, *declination, *inclination;
    };
    const Case cases[] = {
        {"45", "30", "30"}, {"-45", "30", "30"}, {"-35", "-60", "120"},
        {"0", "30", "30"},  {"40", "0", "90"},
    };
    // A number as the report prints it: a blank in place of a plus sign.
    const auto printed = [](const std::string& number) {
        return number.starts_with("-") ? number : " " + number;
    };
    int document = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + "/" + c.declination + "/" + c.inclination);
        dial(c.latitude, c.declination, c.inclination);
        pressDati();
        const std::vector<std::string> shown = Trimmed(lines(app.form1));
        ASSERT_THAT(shown, Contains("Latitudine " + printed(c.latitude) + "  °"));
        ASSERT_THAT(shown, Contains("Declinazione " + printed(c.declination) + " °"));
        ASSERT_THAT(shown, Contains("Inclinazione zenitale " + printed(c.inclination) + " °"));
        app.form1.menuFond_Click();
        EXPECT_EQ(printedLines(document++), shown);

        trasforma();
        ASSERT_EQ(dati.QuadranteTrasformato, 1);
        ASSERT_NE(f.txtLAT.text(), c.latitude);
        app.form1.menuFond_Click();
        EXPECT_EQ(Trimmed(lines(app.form1)), shown);
        EXPECT_EQ(printedLines(document++), shown);
    }
    EXPECT_THAT(printedColours(), ElementsAre(0u));
    EXPECT_EQ(platform.recordingPrinter().endedDocuments(), document);
}

// Form10's menu before any transformation prints the fundamental data and
// shows Form1, empty when it was not open.
TEST_F(FundamentalDataTest, Form10MenuBeforeATransformationPrintsTheFundamentalData) {
    dial("45", "0", "0");
    app.form10.mnuDatiQ_Click();
    EXPECT_TRUE(app.form1.visible());
    EXPECT_EQ(app.form1.text(), "");
    EXPECT_THAT(printedLines(), Contains("PARAMETRI PRIMARI DEL QUADRANTE SOLARE ORIGINALE"));
}

// A Form1 that holds no report computes it from the boxes: after "Trasforma"
// the fundamental data of the wall they hold, whose horizon the solstice
// lines cut, but for a level plane's wall, whose horizon lies at infinity.
TEST_F(FundamentalDataTest, AfterTrasformaOnlyALevelPlanesWallHasNoHorizonCuts) {
    const std::string kHorizonCuts = "Ascisse delle intersezioni dei solstizi con l'orizzonte";
    const std::string kVerticalCuts = "Ordinate delle intersezioni dei solstizi con la retta x = 0";
    struct Case {
        const char *latitude, *declination, *inclination;
        bool horizonCuts;
    };
    const Case cases[] = {
        {"45", "0", "90", false},
        {"-45", "0", "90", false},
        {"45", "20", "10", true},
    };
    int document = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latitude) + "/" + c.declination + "/" + c.inclination);
        dial(c.latitude, c.declination, c.inclination);
        trasforma();
        ASSERT_EQ(dati.QuadranteTrasformato, 1);
        app.form1.menuFond_Click();
        const std::vector<std::string> printed = printedLines(document++);
        EXPECT_EQ(!lineStarting(printed, kHorizonCuts).empty(), c.horizonCuts);
        EXPECT_FALSE(lineStarting(printed, kVerticalCuts).empty());
    }
}

// Without a usable printer nothing is printed and the failure is told once,
// from a Form1 that holds no report as from one that shows its report.
TEST_F(FundamentalDataTest, APrinterThatFailsIsReportedOnce) {
    dial("45", "30", "20");
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "report shown" : "no report");
        if (shown) {
            pressDati();
        }
        const std::size_t messagesBefore = platform.msgBoxes().size();
        const int abortedBefore = platform.recordingPrinter().abortedDocuments();
        platform.recordingPrinter().failNextCall();
        app.form1.menuFond_Click();
        EXPECT_EQ(platform.msgBoxes().size(), messagesBefore + 1);
        EXPECT_EQ(platform.recordingPrinter().abortedDocuments(), abortedBefore + 1);
        EXPECT_EQ(platform.recordingPrinter().endedDocuments(), 0);
    }
}

}  // namespace
}  // namespace merivane::testing
