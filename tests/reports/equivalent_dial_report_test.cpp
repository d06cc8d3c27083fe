// The equivalent-dial report ("Dati" once the dial is transformed) on
// Form10, and its printer twin.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/leggi_dati.h"
#include "dial_data_fixture.h"
#include "runtime/constants.h"
#include "support/sky_key_for_tests.h"

namespace merivane::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

class EquivalentDialTest : public DialDataTest {
protected:
    std::vector<std::string> report() { return lines(app.form10); }
};

// The plane of latitude 45, declination 30, inclination 20, orthostyle
// 0.2 m, longitude -7.5: the wall of the transformation (60.91585,
// 46.66352, delta lambda 20.59774), its noon line and hours, the cuts of its
// solstice lines with the plane's horizon, and the plane's substyle.
TEST_F(EquivalentDialTest, WorkedCaseIsTheWholeFixtureReport) {
    dial("45", "30", "20", "0.2", "-7.5");
    trasforma();
    pressDati();
    EXPECT_EQ(ColouredLines(app.form10), FixtureLines("equivalent_dial_45_30_20.txt"));
    EXPECT_TRUE(app.form10.visible());
    EXPECT_EQ(app.form1.text(), "");
}

// A south face leaning back beyond the equator's parallel: the wall faces
// north on the opposite meridian. The plane's level hour line is the six
// o'clock line, as on every plane facing due south.
TEST_F(EquivalentDialTest, WallFacingNorthOnTheOppositeMeridian) {
    dial("45", "0", "60", "1", "-7.5");
    trasforma();
    pressDati();
    const std::vector<std::string> all = report();
    EXPECT_THAT(all, Contains("declinazione d1 = 180°  "));
    EXPECT_THAT(
        all, Contains("differenza in longitudine delta lambda per ora vera locale = 180.00000°  "));
    EXPECT_THAT(all, Contains("ora orizzontale:    6 h"));
    EXPECT_THAT(lineStarting(all, "linea meridiana:"), StartsWith("linea meridiana:    0°  ora"));
}

TEST_F(EquivalentDialTest, HorizontalPlaneHasItsShortLayout) {
    dial("40", "0", "90");
    trasforma();
    pressDati();
    EXPECT_THAT(report(),
                ElementsAre("", "PARAMETRI PRIMARI del QUADRANTE SOLARE VERTICALE EQUIVALENTE",
                            "con LO STESSO ANGOLO SUSTILARE del QUADRANTE ORIGINALE", "",
                            "QUADRANTE VERTICALE EQUIVALENTE al quadrante orizzontale",
                            "latitudine f1 = 50.00000°  ", "declinazione d1 =  180 °  ",
                            "inclinazione = 0°  ", "ordinata orizzonte = inf ",
                            "elevazione dello stilo = 40.00000°  ",
                            "ordinata ora 12 italica-babilonese = -0.17633 m"));

    // The twin (the menu of a Form10 that shows no report) ends its
    // document after the same lines.
    const std::vector<std::string> shown = report();
    ShowingNoReport(app.form10);
    app.form10.mnuDatiQ_Click();
    EXPECT_EQ(printedLines(), shown);
    EXPECT_EQ(platform.recordingPrinter().endedDocuments(), 1);
}

// The report describes the dial as first entered on a copy of the dial
// state: the plane the last snapshot read (the equivalent wall) stays for
// the drawings that take no snapshot of their own (the hour numerals).
TEST_F(EquivalentDialTest, TheReportLeavesTheDialStateAsItFoundIt) {
    dial("45", "30", "20", "0.2", "-7.5");
    trasforma();
    LeggiDati(app);
    ASSERT_NEAR(dati.LatitudineRad * 180 / Pi, 60.91585, 5e-6);
    ASSERT_NEAR(dati.InclinazioneRad, 0, 1e-12);
    const DatiQuadrante before = dati;
    pressDati();
    EXPECT_NEAR(dati.LatitudineRad * 180 / Pi, 60.91585, 5e-6);
    EXPECT_EQ(dati.LatitudineRad, before.LatitudineRad);
    EXPECT_EQ(dati.DeclinazioneRad, before.DeclinazioneRad);
    EXPECT_EQ(dati.InclinazioneRad, 0);
    EXPECT_EQ(dati.DifferenzaLongitudine, before.DifferenzaLongitudine);
    EXPECT_EQ(Unsealed(dati.InclinazioneCopia), Unsealed(before.InclinazioneCopia));
}

// A plane facing south and leaning forward beyond the equator: its wall
// stands at 15 S facing the pole, written as the northern wall facing north.
// The solstice lines cut the plane's horizon (a tan -60 degrees) at
// +-2.938416, and the line x = 0 at 1.25965 (the June sun's line, from
// behind the plane) and -6.73538 (the December noon shadow).
TEST_F(EquivalentDialTest, WallBeyondTheEquatorCutsTheHorizonAndTheMeridianOfThePlane) {
    dial("45", "0", "-60");
    trasforma();
    pressDati();
    const std::vector<std::string> all = report();
    EXPECT_THAT(all, Contains("latitudine f1 = -15.00000°  "));
    EXPECT_THAT(all, Contains("declinazione d1 = 180°  "));
    const std::string horizon = "Ascisse delle intersezioni dei solstizi con l'orizzonte ";
    EXPECT_EQ(lineStarting(all, horizon), horizon + "              2.938416 m    -2.938416 m");
    const std::string meridian = "Ordinate delle intersezioni dei solstizi con la retta x = 0 ";
    EXPECT_EQ(lineStarting(all, meridian), meridian + "          1.25965 m     -6.73538 m");
}

TEST_F(EquivalentDialTest, HorizontalPlaneOnTheEquatorHasNoNoonOrdinate) {
    dial("0", "0", "90");
    trasforma();
    pressDati();
    const std::vector<std::string> all = report();
    EXPECT_EQ(all.back(), "elevazione dello stilo = 0.00000°  ");
}

// A snapshot between "Trasforma" and "Dati" reads the equivalent wall from
// the boxes; the report still describes the dial that was transformed.
TEST_F(EquivalentDialTest, ASnapshotBetweenTransformationAndReportChangesNothing) {
    struct Plane {
        const char *latitude, *declination, *inclination;
    };
    for (const Plane& plane : {Plane{"45", "30", "20"}, Plane{"45", "0", "60"},
                               Plane{"40", "0", "90"}, Plane{"0", "40", "30"}}) {
        SCOPED_TRACE(std::string(plane.latitude) + " " + plane.declination + " " +
                     plane.inclination);
        dial(plane.latitude, plane.declination, plane.inclination, "1", "-7.5");
        trasforma();
        pressDati();
        const std::string first = app.form10.text();

        LeggiDati(app);
        ASSERT_EQ(dati.QuadranteTrasformato, 1);
        ASSERT_EQ(dati.InclinazioneGradi, 0);
        pressDati();
        EXPECT_EQ(app.form10.text(), first);
    }
}

TEST_F(EquivalentDialTest, AVerticalDialTransformedPrintsNoCutsButItsSubstyle) {
    dial("45", "30", "0");
    trasforma();
    pressDati();
    const std::vector<std::string> all = report();
    EXPECT_EQ(lineStarting(all, "Ascisse"), "");
    EXPECT_EQ(lineStarting(all, "Ordinate"), "");
    EXPECT_THAT(all, Contains(StartsWith("angolo sustilare = ")));
    EXPECT_THAT(all, Contains("latitudine fO = 45.00000°  "));
}

TEST_F(EquivalentDialTest, TheZoneTimeBoxDoesNotChangeTheReport) {
    dial("45", "30", "20", "0.2", "-7.5");
    trasforma();
    pressDati();
    const std::string ticked = app.form10.text();
    tick(f.ck_Etna, false);
    pressDati();
    EXPECT_EQ(app.form10.text(), ticked);
}

TEST_F(EquivalentDialTest, MillimetresPrintTheTypedLengthsWithTheirUnit) {
    dial("45", "30", "20", "200", "-7.5");
    tick(f.ChCentimetro);
    trasforma();
    pressDati();
    const std::vector<std::string> all = report();
    EXPECT_THAT(all, Contains("ordinata orizzonte = 72.79404 mm"));
    // The solstice suns rise and set on the plane's horizon a tan 20 degrees,
    // not on the five decimals the box shows of it.
    EXPECT_THAT(lineStarting(all, "Ascisse"), HasSubstr("-2870.334585 mm"));
}

// The twin prints the same lines in black as one document; Form10 keeps the
// report it shows, and running the screen writer again shows one report.
TEST_F(EquivalentDialTest, PrinterTwinAndScreenWriterEachShowOneReport) {
    dial("45", "30", "20", "0.2", "-7.5");
    trasforma();
    pressDati();
    pressDati();
    const std::string shown = app.form10.text();
    const std::vector<std::string> all = report();
    EXPECT_EQ(std::count(all.begin(), all.end(), "QUADRANTE ORIGINALE "), 1);

    app.form10.mnuDatiQ_Click();

    EXPECT_EQ(app.form10.text(), shown);
    EXPECT_TRUE(app.form10.visible());
    EXPECT_EQ(printedLines(), Trimmed(report()));
    EXPECT_THAT(printedColours(), ElementsAre(0u));
    EXPECT_EQ(platform.recordingPrinter().endedDocuments(), 1);
}

TEST_F(EquivalentDialTest, APrinterThatFailsPrintsNothingAndIsReportedOnce) {
    dial("45", "30", "20", "0.2", "-7.5");
    trasforma();
    platform.recordingPrinter().failNextCall();
    app.form10.mnuDatiQ_Click();
    EXPECT_THAT(platform.recordingPrinter().callsOf<TextCall>(), IsEmpty());
    EXPECT_EQ(platform.msgBoxes().size(), 1u);
    EXPECT_EQ(platform.recordingPrinter().abortedDocuments(), 1);
}

TEST_F(EquivalentDialTest, LettersInTheBoxesTheReportReadsCountAsZero) {
    dial("45", "30", "20", "0.2", "-7.5");
    trasforma();
    // The horizon box only: letters in the longitude box make a new dial,
    // whose "Dati" is its own data, not the equivalent wall's.
    f.txtOriz.setText("abc");
    pressDati();
    const std::vector<std::string> all = report();
    EXPECT_THAT(all, Contains("longitudine = -7.5°  "));
    for (const std::string& line : all) {
        EXPECT_THAT(line, Not(HasSubstr("nan")));
    }
}

}  // namespace
}  // namespace merivane::testing
