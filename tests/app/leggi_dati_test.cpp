/*
 * Tests LeggiDati, which reads the main window's boxes and check boxes into the Application's
 * shared DatiQuadrante snapshot. A fixture gives each test a scripted platform, an application
 * whose form holds the starting design values, and references to that form and its data. The tests
 * cover the values read from the starting dial and how box text becomes a number. They also check
 * that an out-of-range number is refused before any field changes, and which fields LeggiDati
 * leaves alone. Finally, they show how the remembered first dial is refreshed, or kept when the
 * dial was transformed.
 */
#include "app/leggi_dati.h"

#include <gtest/gtest.h>

#include "app/first_dial.h"
#include "application.h"
#include "support/scripted_platform.h"
#include "support/sky_key_for_tests.h"

namespace merivane {
namespace {

using testing::ScriptedPlatform;

class LeggiDatiTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    Application app{platform};
    MDIForm1& f = app.mdiForm1;
    DatiQuadrante& d = app.dati;
};

TEST_F(LeggiDatiTest, ReadsTheStartingDial) {
    LeggiDati(app);
    // The radian fields are checked against the same 3.141592654 factor, so the conversion must
    // use exactly that value and not a more exact pi.
    EXPECT_DOUBLE_EQ(SignedDegrees(d.LatitudineGradi), 45.74805);
    EXPECT_DOUBLE_EQ(d.LatitudineRad, 45.74805 * 3.141592654 / 180);
    EXPECT_DOUBLE_EQ(d.DeclinazioneGradi, -20);
    EXPECT_DOUBLE_EQ(d.DeclinazioneRad, -20 * 3.141592654 / 180);
    EXPECT_DOUBLE_EQ(d.InclinazioneGradi, 25.2);
    EXPECT_DOUBLE_EQ(d.InclinazioneRad, 25.2 * 3.141592654 / 180);
    EXPECT_EQ(d.Longitudine, 0);
    EXPECT_EQ(d.LongitudineDigitata, 0);
    EXPECT_EQ(d.LongitudineFuso, 15);
    EXPECT_DOUBLE_EQ(d.Ortostilo, 0.195);
    EXPECT_DOUBLE_EQ(d.RettaX0, -0.5);
    EXPECT_DOUBLE_EQ(d.RettaY0, 0.4);
    EXPECT_DOUBLE_EQ(d.RettaX1, 0.6);
    EXPECT_DOUBLE_EQ(d.RettaY1, -0.8);
    EXPECT_DOUBLE_EQ(d.X2Equinoziale, 0.6);
    EXPECT_DOUBLE_EQ(d.Y2Equinoziale, 0);
    EXPECT_DOUBLE_EQ(d.X3Sustilare, -0.5);
    EXPECT_DOUBLE_EQ(d.Y3Sustilare, -0.8);
    EXPECT_EQ(d.FrazioneOra, 2);
    EXPECT_DOUBLE_EQ(d.DeclinazioneSole, 23.445);
    EXPECT_DOUBLE_EQ(d.Densita, 0.005);
    EXPECT_EQ(d.AscissaMinima, -1);
    EXPECT_EQ(d.AscissaMassima, 1);
    EXPECT_EQ(d.OraVeraFuso, 0);
}

TEST_F(LeggiDatiTest, SouthernLatitudeKeepsItsSignInDegreesOnly) {
    f.txtLAT.setText("-45");
    LeggiDati(app);
    EXPECT_EQ(SignedDegrees(d.LatitudineGradi), -45);
    // Degrees keep the -45, but LatitudineRad is the positive 0.785 radians of 45 degrees.
    // LatitudineIniziale takes the same radians because the dial is untransformed.
    EXPECT_NEAR(d.LatitudineRad, 0.7853981635, 1e-10);
    EXPECT_GT(d.LatitudineRad, 0);
    EXPECT_EQ(d.LatitudineIniziale, d.LatitudineRad);
}

TEST_F(LeggiDatiTest, ReadsTheLeadingNumberOfEachBox) {
    // Each box yields its leading number: "45,5" stops at the comma and gives 45, "12°30'" gives
    // 12, " -.5" skips the blank and gives -0.5, and "1-.2" stops at the second sign. Text with no
    // number, or no text at all, gives 0.
    const std::pair<const char*, double> cases[] = {
        {"45,5", 45}, {"abc", 0}, {"", 0}, {"1-.2", 1}, {"12°30'", 12}, {" -.5", -0.5},
    };
    for (const auto& [text, expected] : cases) {
        f.txtLAT.setText(text);
        LeggiDati(app);
        EXPECT_EQ(SignedDegrees(d.LatitudineGradi), expected) << text;
    }
}

TEST_F(LeggiDatiTest, ZoneTimeAndZoneMeridian) {
    // Only a ck_Etna value of exactly 1 sets OraVeraFuso; the values 0 and 2 both give 0.
    const std::pair<int, int> etna[] = {{0, 0}, {1, 1}, {2, 0}};
    for (const auto& [value, expected] : etna) {
        f.ck_Etna.setValue(value);
        LeggiDati(app);
        EXPECT_EQ(d.OraVeraFuso, expected) << "ck_Etna " << value;
    }
    // The typed -15 is kept in LongitudineDigitata, while LongitudineFuso drops from the starting
    // 15 to 0.
    f.txtLonG.setText("-15");
    LeggiDati(app);
    EXPECT_EQ(d.LongitudineFuso, 0);
    EXPECT_EQ(d.LongitudineDigitata, -15);
}

// A box that holds a number beyond range opens no run: no field of the
// snapshot is taken, neither that box's nor the next ones'.
TEST_F(LeggiDatiTest, ANumberBeyondRangeTakesNoSnapshot) {
    LeggiDati(app);
    // "1e999" in txtX0 must throw PlaceRefused and leave RettaX0 at the first snapshot's value.
    // RettaY0 must also stay 0.4 rather than take the 0.3 typed after it.
    f.txtX0.setText("1e999");
    f.txtY0.setText("0.3");
    EXPECT_THROW(LeggiDati(app), PlaceRefused);
    EXPECT_DOUBLE_EQ(d.RettaX0, -0.5);
    EXPECT_DOUBLE_EQ(d.RettaY0, 0.4);

    f.txtX0.setText("0.1");
    // The bad number now sits in txtInc while txtX0 holds a valid 0.1. Neither InclinazioneRad nor
    // RettaX0 may change, so every box is checked before any field is written.
    f.txtInc.setText("1e999");
    const double before = d.InclinazioneRad;
    EXPECT_THROW(LeggiDati(app), PlaceRefused);
    EXPECT_EQ(d.InclinazioneRad, before);
    EXPECT_DOUBLE_EQ(d.RettaX0, -0.5);
}

TEST_F(LeggiDatiTest, LeavesTheFieldsItDoesNotOwn) {
    // These fields are set by hand before the run and must come out unchanged.
    d.FattoreUnita = 0.001;
    Unsealed(d.SegnoEmisfero) = 0;
    d.ElevazioneStilo = 1.25;
    d.QuadranteTrasformato = 0;
    LeggiDati(app);
    EXPECT_EQ(d.FattoreUnita, 0.001);
    EXPECT_EQ(Unsealed(d.SegnoEmisfero), 0);  // set only by "Esegui"
    EXPECT_EQ(d.ElevazioneStilo, 1.25);
}

TEST_F(LeggiDatiTest, EverySnapshotOfAnUntransformedDialRefreshesTheFirstDial) {
    LeggiDati(app);
    // DifferenzaLongitudine is set to 0.3 to show that the refresh zeroes it. The first-dial
    // fields then follow the newly typed latitude, declination, inclination and longitude.
    d.DifferenzaLongitudine = 0.3;
    f.txtLAT.setText("30");
    f.txtDec.setText("10");
    f.txtInc.setText("90");
    f.txtLonG.setText("-7");
    LeggiDati(app);
    EXPECT_DOUBLE_EQ(d.LatitudineIniziale, 30 * 3.141592654 / 180);
    EXPECT_DOUBLE_EQ(d.DeclinazioneIniziale, 10 * 3.141592654 / 180);
    EXPECT_DOUBLE_EQ(d.InclinazioneIniziale, 90 * 3.141592654 / 180);
    EXPECT_EQ(d.InclinazioneInizialeGradi, 90);
    EXPECT_EQ(d.LongitudineIniziale, -7);
    EXPECT_EQ(d.DifferenzaLongitudine, 0);
}

// Sets up the state the transform button leaves: the snapshot of the inclined
// dial taken, the equivalent vertical dial written into the boxes.
void transform(Application& app) {
    LeggiDati(app);
    auto& f = app.mdiForm1;
    f.txtLAT.setText(" 20.5");
    f.txtDec.setText("-12.25");
    f.txtInc.setText(" 0");
    f.txtLonG.setText(" 3.5");
    RememberTransformedDial(app);
    // The flags, a 0.2 longitude difference and four disabled, unticked check boxes give a later
    // snapshot a transformed state to keep or to end.
    app.dati.QuadranteTrasformato = 1;
    Unsealed(app.dati.TrasformatoOrizzontale) = 1;
    app.dati.DifferenzaLongitudine = 0.2;
    for (CheckBox* box : {&f.CkQibla, &f.ckAlt, &f.ckAsr, &f.ckAz}) {
        box->setEnabled(false);
        box->setValue(CheckBox::kUnticked);
    }
}

TEST_F(LeggiDatiTest, ATransformedDialKeepsTheDialThatWasTransformed) {
    transform(app);
    // The boxes still hold what transform wrote, so this snapshot is of the same dial. The first
    // dial stays the inclined one at 25.2 and 45.74805 degrees, and the transformed state and its
    // disabled boxes are kept.
    LeggiDati(app);
    EXPECT_DOUBLE_EQ(d.InclinazioneInizialeGradi, 25.2);
    EXPECT_DOUBLE_EQ(d.LatitudineIniziale, 45.74805 * 3.141592654 / 180);
    EXPECT_EQ(d.DifferenzaLongitudine, 0.2);
    EXPECT_EQ(d.QuadranteTrasformato, 1);
    EXPECT_FALSE(f.CkQibla.enabled());
}

TEST_F(LeggiDatiTest, ANewDialEndsTheTransformedState) {
    const char* boxes[] = {"txtLAT", "txtDec", "txtInc", "txtLonG"};
    for (const char* name : boxes) {
        SCOPED_TRACE(name);
        ScriptedPlatform platform2;
        // Each box gets its own application, so the change made in one case cannot leak into the
        // next.
        Application app2(platform2);
        transform(app2);
        // Changing any one of the four dial boxes to "40" counts as a new dial and clears the
        // transformed state.
        dynamic_cast<TextBox*>(app2.mdiForm1.find(name))->setText("40");
        LeggiDati(app2);
        EXPECT_EQ(app2.dati.QuadranteTrasformato, 0);
        EXPECT_EQ(Unsealed(app2.dati.TrasformatoOrizzontale), 0);
        EXPECT_EQ(app2.dati.DifferenzaLongitudine, 0);
        // InclinazioneInizialeGradi follows the fresh reading again. The four check boxes are
        // enabled once more but stay unticked.
        EXPECT_DOUBLE_EQ(app2.dati.InclinazioneInizialeGradi, app2.dati.InclinazioneGradi);
        for (CheckBox* box : {&app2.mdiForm1.CkQibla, &app2.mdiForm1.ckAlt, &app2.mdiForm1.ckAsr,
                              &app2.mdiForm1.ckAz}) {
            EXPECT_TRUE(box->enabled()) << box->name();
            EXPECT_EQ(box->value(), CheckBox::kUnticked) << box->name();
        }
    }
}

}  // namespace
}  // namespace merivane
