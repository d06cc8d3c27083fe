// The transform button: the inclined plane in the main window becomes the
// vertical wall that carries the same dial.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/document_state.h"
#include "app/salvataggio.h"
#include "dial_data_fixture.h"
#include "geometry/shadow_point.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "support/sky_key_for_tests.h"

namespace merivane::testing {
namespace {

constexpr double kRad = Pi / 180;

struct TransformCase {
    const char* name;
    const char* latitude;
    const char* declination;
    const char* inclination;
    const char* longitude;
    bool zoneTime;  // ck_Etna before the transformation
    // The boxes afterwards.
    const char* txtLAT;
    const char* txtDec;
    const char* txtOriz;
    const char* txtLonG;
    int beeps;
    double deltaLambdaDegrees;
    double longitudeEquivalent;  // degrees, as the button copies it to Longitudine
};

void PrintTo(const TransformCase& c, std::ostream* out) {
    *out << c.name;
}

// Orthostyle 1 m throughout. The expected texts follow the write-back rules:
// latitude and declination rounded to five decimals, the horizon a tan i cut
// to five decimals towards minus infinity, the longitude unrounded.
const TransformCase kCases[] = {
    {"SouthLeaningBack", "45", "0", "30", "-7.5", false, " 75", " 0", " .57735", "-15", 1, 0, -7.5},
    // Latitude plus inclination beyond 90: the wall faces north on the
    // opposite meridian.
    {"SouthLeaningBeyondTheEquator", "45", "0", "60", "-7.5", false, " 75", " 180", " 1.73205",
     "-195", 1, 180, -187.5},
    {"Declining", "45", "30", "20", "-7.5", false, " 60.91585", " 46.66352", " .36397",
     "-35.5977442293947", 2, 20.5977442293947, -28.0977442293947},
    {"DecliningInZoneTime", "45", "30", "20", "-7.5", true, " 60.91585", " 46.66352", " .36397",
     "-28.0977442293947", 2, 20.5977442293947, -28.0977442293947},
    {"SouthernLatitude", "-45", "30", "20", "-7.5", false, "-60.91585", " 46.66352", " .36397",
     "-35.5977442293947", 2, 20.5977442293947, -28.0977442293947},
    // On the equator the second beep is not given.
    {"OnTheEquator", "0", "40", "30", "0", false, " 22.52101", " 44.09531", " .57735",
     "-35.3605748891873", 1, 20.3605748891872, -20.3605748891872},
    // The plane holds the polar axis (latitude plus inclination 90 on a south
    // face; with the program's pi it leans back a hair beyond): the wall with
    // the same dial stands at the pole, where every vertical wall holds the
    // axis, and not on the equator.
    {"HoldingThePolarAxis", "45", "0", "45", "0", false, " 90", " 180", " 1", "-195", 1, 180, -180},
    // Cut towards minus infinity: -0.3639702 becomes -0.36398.
    {"LeaningForward", "45", "0", "-20", "0", false, " 25", " 0", "-.36398", "-15", 1, 0, 0},
    // Facing north, leaning back: the wall faces north on the same meridian,
    // as a plane facing 179.99 has it.
    {"FacingNorth", "45", "180", "30", "0", false, " 15", " 180", " .57735", "-15", 2, 0, 0},
    {"FacingNorthTypedNegative", "45", "-180", "30", "0", false, " 15", "-180", " .57735", "-15", 2,
     0, 0},
    // Facing north, leaning forward past the pole: the wall faces south on
    // the opposite meridian.
    {"FacingNorthBeyondThePole", "45", "180", "-60", "0", false, " 75", " 0", "-1.73206", "-195", 2,
     180, -180},
    // Facing south, leaning forward beyond the equator: the wall stands in
    // the south facing the pole, written as the northern wall facing north
    // that "InvertX" mirrors.
    {"SouthLeaningForwardBeyondTheEquator", "45", "0", "-60", "0", false, "-15", " 180", "-1.73206",
     "-15", 1, 0, 0},
    // -90 is no horizontal plane: tan of -90 degrees with the program's pi.
    {"TurnedFaceDown", "45", "0", "-90", "0", false, "-45", " 180", " 4875588902.82154", "-15", 1,
     0, 0},
    // A wall typed past half a turn is the wall within it: 200 is -160.
    {"FacingNorthEast", "45", "-160", "45", "0", false, " 1.72794", "-165.99806", " 1",
     "-.998057837434803", 2, -14.001942162565172, 14.00194216256517},
    {"FacingNorthEastTypedPastHalfATurn", "45", "200", "45", "0", false, " 1.72794", "-165.99806",
     " 1", "-.998057837434803", 2, -14.001942162565172, 14.00194216256517},
    {"FacingNorthWestTypedPastHalfATurn", "45", "-200", "45", "0", false, " 1.72794", " 165.99806",
     " 1", "-29.0019421625652", 2, 14.001942162565172, -14.00194216256517},
    // A horizontal plane: the wall at the colatitude facing north, horizon
    // at infinity, longitude and zone time unchanged.
    {"Horizontal", "-30", "0", "90", "12", false, " 60", "180", "infinito", " 12", 1, 0, 12},
};

class TransformTable : public DialDataTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(TransformTable, WritesTheEquivalentWallIntoTheBoxes) {
    const TransformCase& c = GetParam();
    dial(c.latitude, c.declination, c.inclination, "1", c.longitude);
    tick(f.ck_Etna, c.zoneTime);
    platform.forgetCalls();

    trasforma();

    EXPECT_EQ(f.txtLAT.text(), c.txtLAT);
    EXPECT_EQ(f.txtDec.text(), c.txtDec);
    EXPECT_EQ(f.txtInc.text(), "0");
    EXPECT_EQ(f.txtOriz.text(), c.txtOriz);
    EXPECT_EQ(f.txtLonG.text(), c.txtLonG);
    EXPECT_EQ(platform.callsOf("beep").size(), static_cast<std::size_t>(c.beeps));
    EXPECT_NEAR(dati.DifferenzaLongitudine / kRad, c.deltaLambdaDegrees, 1e-9);
    EXPECT_NEAR(dati.LongitudineEquivalente, c.longitudeEquivalent, 1e-9);
    EXPECT_EQ(dati.Longitudine, dati.LongitudineEquivalente);
    const bool horizontal = std::string(c.inclination) == "90";
    // The zone time is ticked, except after a horizontal plane.
    EXPECT_EQ(f.ck_Etna.value() == CheckBox::kTicked, horizontal ? c.zoneTime : true);
    EXPECT_EQ(Unsealed(dati.TrasformatoOrizzontale), horizontal ? 1 : 0);
    EXPECT_EQ(dati.QuadranteTrasformato, 1);
    EXPECT_EQ(dati.FattoreUnita, 1);
}

INSTANTIATE_TEST_SUITE_P(Planes, TransformTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The dial state the transformation and its snapshot write: the plane as
// read, the dial as first entered, the transformed state and what the
// transformation read, wrote and kept exactly.
std::vector<double> TransformationFields(const DatiQuadrante& d) {
    const auto& exact = Unsealed(d.TrasformazioneEsatta);
    const auto& read = d.TrasformazioneLetta;
    const auto& written = d.TrasformazioneScritta;
    return {SignedDegrees(d.LatitudineGradi),
            d.LatitudineRad,
            d.DeclinazioneGradi,
            d.DeclinazioneRad,
            d.InclinazioneGradi,
            d.InclinazioneRad,
            d.Longitudine,
            d.LongitudineDigitata,
            d.LongitudineFuso,
            d.Ortostilo,
            d.LatitudineIniziale,
            d.DeclinazioneIniziale,
            d.InclinazioneIniziale,
            d.LongitudineIniziale,
            d.InclinazioneInizialeGradi,
            SignedDegrees(d.LatitudineDigitata),
            d.DifferenzaLongitudine,
            Unsealed(d.InclinazioneCopia),
            d.LongitudineEquivalente,
            d.FattoreUnita,
            static_cast<double>(d.QuadranteTrasformato),
            static_cast<double>(Unsealed(d.TrasformatoOrizzontale)),
            SignedDegrees(read.latitude),
            read.declination,
            read.inclination,
            read.longitude,
            SignedDegrees(written.latitude),
            written.declination,
            written.inclination,
            written.longitude,
            exact ? 1.0 : 0.0,
            exact ? exact->latitude : 0,
            exact ? exact->declination : 0,
            exact ? exact->horizon.value_or(0) : 0};
}

// What stands before "Trasforma" is pressed on the inclination typed.
enum class Before { Typed, Drawn, Transformed };

struct InclinationCase {
    const char* name;
    const char* inclination;
    Before before;
    bool refused;
};

void PrintTo(const InclinationCase& c, std::ostream* out) {
    *out << c.name;
}

// Times pi an inclination beyond about 5.7222e307 degrees is beyond the
// range of a number: it has no measure in radians, and neither has the
// wall nor any value kept of the plane.
const InclinationCase kInclinations[] = {
    {"Huge", "1e308", Before::Typed, true},
    {"HugeLeaningForward", "-9e307", Before::Typed, true},
    {"JustBeyondTheRadians", "5.73e307", Before::Typed, true},
    {"HugeDrawnFirst", "1e308", Before::Drawn, true},
    {"HugeOverATransformedDial", "1e308", Before::Transformed, true},
    // Its radians a number, the plane is turned as any other.
    {"JustWithinTheRadians", "5.72e307", Before::Typed, false},
};

class InclinationWithoutRadians : public DialDataTest,
                                  public ::testing::WithParamInterface<InclinationCase> {};

// Refused with the message of an inclination box that holds no number, once,
// with no beep, the boxes and the dial state as they were; "Salva" then
// writes the dial as it stands, and the document opens again.
TEST_P(InclinationWithoutRadians, IsRefusedOnceAndTheDialIsSavedAsItStands) {
    const InclinationCase& c = GetParam();
    dial("45", "30", "20", "1", "-7.5");
    if (c.before == Before::Transformed) {
        trasforma();
    }
    type({{&f.txtInc, c.inclination}});
    if (c.before == Before::Drawn) {
        esegui();
    }
    ASSERT_TRUE(f.cmdTrasforma.visible());
    platform.forgetCalls();
    const std::vector<std::string> boxes = DocumentState(f);
    const std::vector<double> state = TransformationFields(dati);

    trasforma();

    if (c.refused) {
        EXPECT_EQ(platform.callsOf("msgBox"),
                  std::vector<std::string>{"msgBox:Inclinazione zenitale non valida"});
        EXPECT_THAT(platform.callsOf("beep"), ::testing::IsEmpty());
        EXPECT_EQ(DocumentState(f), boxes);
        EXPECT_EQ(TransformationFields(dati), state);
    } else {
        EXPECT_THAT(platform.callsOf("msgBox"), ::testing::IsEmpty());
        EXPECT_EQ(dati.QuadranteTrasformato, 1);
        EXPECT_NE(DocumentState(f), boxes);
        for (const double field : TransformationFields(dati)) {
            EXPECT_TRUE(std::isfinite(field)) << field;
        }
    }

    const std::string document = platform.pathOf("dial.mvd").string();
    platform.forgetCalls();
    platform.queueSaveFile(document);
    f.mnuSalva.click();
    EXPECT_THAT(platform.callsOf("msgBox"), ::testing::IsEmpty());
    const std::vector<std::string> saved = DocumentState(f);
    const int transformed = dati.QuadranteTrasformato;
    type({{&f.txtLAT, "10"}, {&f.txtInc, "0"}});
    ASSERT_TRUE(ApriQuadrante(app, document));
    EXPECT_EQ(DocumentState(f), saved);
    EXPECT_EQ(dati.QuadranteTrasformato, transformed);
}

INSTANTIATE_TEST_SUITE_P(Inclinations, InclinationWithoutRadians,
                         ::testing::ValuesIn(kInclinations),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialDataTest, TheButtonDisablesWhatTheEquivalentWallCannotDrawAndItself) {
    dial("45", "30", "20");
    tick(f.CkQibla);
    tick(f.ckAlt);
    tick(f.ckAsr);
    ASSERT_TRUE(f.cmdTrasforma.visible());

    trasforma();

    for (CheckBox* box : {&f.CkQibla, &f.ckAlt, &f.ckAsr}) {
        SCOPED_TRACE(box->name());
        EXPECT_FALSE(box->enabled());
        EXPECT_EQ(box->value(), CheckBox::kUnticked);
    }
    // The inclination is 0 now: a second transformation needs a new one.
    EXPECT_FALSE(f.cmdTrasforma.visible());
    EXPECT_EQ(SignedDegrees(dati.TrasformazioneLetta.latitude), 45);
    EXPECT_EQ(dati.TrasformazioneLetta.declination, 30);
    EXPECT_EQ(dati.TrasformazioneLetta.inclination, 20);
}

TEST_F(DialDataTest, AVerticalPlaneIsNotTransformed) {
    dial("45", "30", "0", "1", "-7.5");
    platform.forgetCalls();
    trasforma();
    EXPECT_THAT(platform.callsOf("beep"), ::testing::IsEmpty());
    EXPECT_EQ(f.txtLAT.text(), "45");
    EXPECT_EQ(f.txtDec.text(), "30");
    EXPECT_EQ(f.txtLonG.text(), "-7.5");
    EXPECT_EQ(f.ck_Etna.value(), CheckBox::kUnticked);
    EXPECT_EQ(dati.QuadranteTrasformato, 1);
    EXPECT_EQ(dati.Longitudine, -7.5);
    EXPECT_FALSE(f.CkQibla.enabled());
}

TEST_F(DialDataTest, MillimetresChangeTheUnitFactorButNotTheHorizonWritten) {
    dial("45", "0", "30", "100");
    tick(f.ChCentimetro);
    trasforma();
    EXPECT_EQ(dati.FattoreUnita, 0.001);
    EXPECT_EQ(f.txtOriz.text(), " 57.73502");
}

// Over a grid of planes: the wall's latitude sine is the height of the
// plane's line of greatest slope on the sphere, its declination puts the
// polar style at the plane's style elevation, and the two dials are one:
// every shadow on the plane falls where the wall's falls delta lambda later.
// A wall south of the equator is written as every southern dial is drawn:
// the northern wall of the same latitude, mirrored by the user ("InvertX"),
// whose day line of declination -delta is the southern wall's +delta.
TEST_F(DialDataTest, TheEquivalentWallCarriesTheSameDialOverAGridOfPlanes) {
    int southern = 0;
    for (const double latitude : {10.0, 35.0, 52.0, 70.0}) {
        for (const double declination :
             {-180.0, -150.0, -60.0, -20.0, 0.0, 25.0, 80.0, 135.0, 180.0}) {
            for (const double inclination : {-40.0, 15.0, 50.0, 75.0}) {
                SCOPED_TRACE(std::to_string(latitude) + " " + std::to_string(declination) + " " +
                             std::to_string(inclination));
                dial(std::to_string(latitude), std::to_string(declination),
                     std::to_string(inclination));
                trasforma();
                const double phi = latitude * kRad, D = declination * kRad, i = inclination * kRad;
                const double phi1 = Val(f.txtLAT.text()) * kRad;
                const double wallDeclination = Val(f.txtDec.text()) * kRad;
                const double mirror = phi1 < 0 ? -1 : 1;
                southern += phi1 < 0;
                // The boxes hold five decimals of a degree.
                const double tolerance = 1e-6;
                EXPECT_NEAR(std::sin(phi1),
                            std::cos(i) * std::sin(phi) + std::sin(i) * std::cos(phi) * std::cos(D),
                            tolerance);
                const double sinEpsilon =
                    std::sin(i) * std::sin(phi) - std::cos(i) * std::cos(phi) * std::cos(D);
                EXPECT_NEAR(-mirror * std::cos(phi1) * std::cos(wallDeclination), sinEpsilon,
                            tolerance);

                const ShadowPlane plane = InclinedPlane(phi, D, i, 1);
                const ShadowPlane wall = VerticalWall(std::fabs(phi1), wallDeclination, 1);
                for (const double delta : {-0.4, 0.0, 0.3}) {
                    for (const double t : {-1.2, -0.3, 0.5, 1.4}) {
                        const TipShadow onPlane = ShadowOfTip(plane, delta, t);
                        const TipShadow onWall =
                            ShadowOfTip(wall, mirror * delta, t + dati.DifferenzaLongitudine);
                        if (std::hypot(onPlane.point.X, onPlane.point.Y) > 20) {
                            continue;  // near the asymptotes rounding dominates
                        }
                        EXPECT_NEAR(mirror * onWall.point.X, onPlane.point.X, 1e-4);
                        EXPECT_NEAR(onWall.point.Y, onPlane.point.Y, 1e-4);
                        EXPECT_EQ(onWall.sunInFront(), onPlane.sunInFront());
                    }
                }
            }
        }
    }
    // The grid holds walls on both sides of the equator.
    EXPECT_GT(southern, 0);
}

}  // namespace
}  // namespace merivane::testing
