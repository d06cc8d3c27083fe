// The record of the main window's boxes: each number read as a typed number
// is, a failed reading kept for the statement that uses it, three states of a
// check box, and every box in its own field.

#include "app/dial_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/mdi_form1.h"
#include "runtime/run_time_error.h"
#include "support/scripted_platform.h"
#include "support/sky_key_for_tests.h"

namespace merivane::testing {
namespace {

// The first loop covers texts that read as a number: "45,5" gives 45 because the comma ends the
// number, the blanks around " -34.5 " are skipped, empty or non-numeric text gives 0, and "1e3x"
// gives the 1000 before the x. In every case text() returns the text exactly as it was given. The
// second loop covers magnitudes beyond a double's range, which are marked unreadable.
TEST(BoxNumber, ReadsTheLeadingNumberAndKeepsAFailedReading) {
    struct Case {
        const char* text;
        double value;
    };
    for (const Case& c :
         std::vector<Case>{{"45,5", 45}, {" -34.5 ", -34.5}, {"", 0}, {"abc", 0}, {"1e3x", 1000}}) {
        const BoxNumber number{c.text};
        EXPECT_TRUE(number.readable()) << c.text;
        EXPECT_EQ(number.value(), c.value) << c.text;
        EXPECT_EQ(number.text(), c.text);
    }
    for (const char* beyond : {"1e999", "-1e999"}) {
        const BoxNumber number{beyond};
        EXPECT_FALSE(number.readable()) << beyond;
        // A try block is used here instead of EXPECT_THROW so that the error's kind can be checked
        // as well.
        try {
            number.value();
            // This line is reached only if value() returned instead of throwing.
            ADD_FAILURE() << beyond << " read as a number";
        } catch (const RunTimeError& failure) {
            EXPECT_EQ(failure.kind(), RunTimeErrorKind::Overflow) << beyond;
        }
    }
}

// Each case sets one of the three CheckBox constants and expects exactly one predicate to be true,
// so a greyed box answers false to both ticked() and unticked().
TEST(BoxState, AGreyedBoxIsNeitherTickedNorUnticked) {
    struct Case {
        int state;
        bool ticked, unticked, greyed;
    };
    for (const Case& c : std::vector<Case>{{CheckBox::kTicked, true, false, false},
                                           {CheckBox::kUnticked, false, true, false},
                                           {CheckBox::kGreyed, false, false, true}}) {
        const BoxState box{c.state};
        EXPECT_EQ(box.ticked(), c.ticked) << c.state;
        EXPECT_EQ(box.unticked(), c.unticked) << c.state;
        EXPECT_EQ(box.greyed(), c.greyed) << c.state;
    }
}

// platform is declared before f, so it is constructed before the form that takes it and is
// destroyed after that form.
class DialInputsTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    MDIForm1 f{platform};
};

TEST_F(DialInputsTest, EveryBoxReachesItsOwnField) {
    // Each text box is paired with a pointer to its DialInputs member, so one loop can fill the
    // boxes and one read can be checked field by field. A box wired to the wrong field shows up as
    // a mismatch under that box's name.
    const std::vector<std::pair<TextBox*, BoxNumber DialInputs::*>> numbers = {
        {&f.txtLonG, &DialInputs::longitude},
        {&f.txtDec, &DialInputs::declination},
        {&f.txtInc, &DialInputs::inclination},
        {&f.TxtStilo, &DialInputs::orthostyle},
        {&f.txtOriz, &DialInputs::horizon},
        {&f.txtSUBSTYLE, &DialInputs::substyle},
        {&f.txtDelta, &DialInputs::sunDeclination},
        {&f.txtAO, &DialInputs::hourAngle},
        {&f.TxtFraz, &DialInputs::hourFraction},
        {&f.TxtInizio, &DialInputs::firstHour},
        {&f.TxtFine, &DialInputs::lastHour},
        {&f.txtX0, &DialInputs::frameX0},
        {&f.txtY0, &DialInputs::frameY0},
        {&f.txtX1, &DialInputs::frameX1},
        {&f.txtY1, &DialInputs::frameY1},
        {&f.txtDensity, &DialInputs::dotSpacing},
        {&f.txtNumbersize, &DialInputs::romanSize},
        {&f.txtArabi, &DialInputs::arabicSize},
        {&f.txtZodiacsize, &DialInputs::zodiacSize},
        {&f.txtQlat, &DialInputs::qiblaLatitude},
        {&f.txtQlon, &DialInputs::qiblaLongitude},
        {&f.txtEqx, &DialInputs::equinoctialX2},
        {&f.txtEqy, &DialInputs::equinoctialY2},
        {&f.txtSusx, &DialInputs::substyleX3},
        {&f.txtSusy, &DialInputs::substyleY3},
        {&f.txtMinus, &DialInputs::tableFirstAbscissa},
        {&f.txtMax, &DialInputs::tableLastAbscissa},
        {&f.txtEAST, &DialInputs::firstPlace},
        {&f.txtWest, &DialInputs::lastPlace},
        {&f.Filtertxt, &DialInputs::outlineFilter},
    };
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        // Box k gets "(k+1).25", so index 0 gets "1.25" and index 29 gets "30.25". Every box
        // therefore holds a distinct value, which the read below expects back as k + 1.25.
        numbers[k].first->setText(std::to_string(k + 1) + ".25");
    }
    // The latitude is kept out of the table because it is read through latitude.reading() and
    // SignedDegrees, not through value(). Its negative value shows that the sign survives.
    f.txtLAT.setText("-0.75");
    const std::vector<std::pair<CheckBox*, BoxState DialInputs::*>> states = {
        {&f.chkOreAstronomiche, &DialInputs::hourLines},
        {&f.Ck_DayLightCurves, &DialInputs::dayLines},
        {&f.ck_Italiche, &DialInputs::italicHours},
        {&f.ck_babiloniche, &DialInputs::babylonianHours},
        {&f.ckTemp, &DialInputs::temporaryHours},
        {&f.ck_Equinoziale, &DialInputs::equinoctial},
        {&f.ck_Orizzonte, &DialInputs::horizonLine},
        {&f.ck_Lemniscate, &DialInputs::analemma},
        {&f.ck_Sustilare, &DialInputs::substyleLine},
        {&f.ck_Triangolo, &DialInputs::styleTriangle},
        {&f.ck_Etna, &DialInputs::zoneTime},
        {&f.CkQibla, &DialInputs::qibla},
        {&f.ckAlt, &DialInputs::almucantars},
        {&f.ckAz, &DialInputs::azimuths},
        {&f.ckAsr, &DialInputs::asr},
        {&f.ckRomani, &DialInputs::romanNumerals},
        {&f.ckArabi, &DialInputs::arabicNumerals},
        {&f.ckZodiac, &DialInputs::zodiac},
        {&f.ckAssi, &DialInputs::axes},
        {&f.ckFunzione, &DialInputs::alternative},
        {&f.punto, &DialInputs::optionalPosition},
        {&f.CkUNI, &DialInputs::universal},
        {&f.ChCentimetro, &DialInputs::millimetres},
        {&f.ck_inv, &DialInputs::inverted},
    };
    // One box a time ticked, the rest unticked: only its field reads ticked.
    for (const auto& [ticked, field] : states) {
        for (const auto& [box, unused] : states) {
            // Every box is set on each pass, so a box ticked on the previous pass cannot leak into
            // this one.
            box->setValue(box == ticked ? CheckBox::kTicked : CheckBox::kUnticked);
        }
        const DialInputs in = ReadDialInputs(f);
        for (const auto& [box, other] : states) {
            // All fields are checked, not only the ticked one. This catches two boxes mapped to
            // one field, and a field that reads some other box.
            EXPECT_EQ((in.*other).ticked(), box == ticked) << ticked->name() << " " << box->name();
        }
    }
    // The check-box passes never touched the text boxes, so each one still holds its (k+1).25.
    const DialInputs in = ReadDialInputs(f);
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        // k + 1.25 is a double, for example 1.25 for k = 0. The exact comparison holds because .25
        // has an exact binary form.
        EXPECT_EQ((in.*numbers[k].second).value(), k + 1.25) << numbers[k].first->name();
    }
    EXPECT_EQ(SignedDegrees(in.latitude.reading()), -0.75);

    // A write goes into the field's own box and reads back into that field
    // alone, as the box then holds it.
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        DialInputs written = ReadDialInputs(f);
        // " 9,5" has a leading blank and a comma, so the value read is 9, not 9.5, while the box
        // keeps the text unchanged.
        WriteDialInput(f, written, numbers[k].second, " 9,5");
        EXPECT_EQ(numbers[k].first->text(), " 9,5");
        const DialInputs reread = ReadDialInputs(f);
        for (const auto& [box, field] : numbers) {
            // Comparing every field's text between the updated record and a fresh read shows that
            // the write touched only its own box and field.
            EXPECT_EQ((written.*field).text(), (reread.*field).text()) << box->name();
        }
        EXPECT_EQ((written.*numbers[k].second).value(), 9) << numbers[k].first->name();
        EXPECT_EQ(SignedDegrees(written.latitude.reading()), -0.75);
        // Restoring the box means each pass starts with exactly one changed box.
        numbers[k].first->setText(std::to_string(k + 1) + ".25");
    }
    DialInputs written = ReadDialInputs(f);
    // The latitude is written through the same function with its own member pointer, and its
    // reading becomes 9 in the same way.
    WriteDialInput(f, written, &DialInputs::latitude, " 9,5");
    EXPECT_EQ(f.txtLAT.text(), " 9,5");
    EXPECT_EQ(SignedDegrees(written.latitude.reading()), 9);
    const DialInputs reread = ReadDialInputs(f);
    for (const auto& [box, field] : numbers) {
        EXPECT_EQ((written.*field).text(), (reread.*field).text()) << box->name();
    }
    // The latitude box is restored so that the check-box writes below start from the original
    // record.
    f.txtLAT.setText("-0.75");
    for (const auto& [box, field] : states) {
        DialInputs written = ReadDialInputs(f);
        // Writing a state sets both the box itself and the record's field to greyed.
        WriteDialInput(f, written, field, CheckBox::kGreyed);
        EXPECT_EQ(box->value(), CheckBox::kGreyed) << box->name();
        EXPECT_TRUE((written.*field).greyed()) << box->name();
    }
}

// northernLatitude drops the sign, so "-34.5" typed gives 34.5. With "1e999" in the box, reading
// the boxes and then asking for the northern latitude throws.
TEST_F(DialInputsTest, TheDrawnLatitudeIsTheTypedOneWithoutItsSign) {
    f.txtLAT.setText("-34.5");
    const DialInputs in = ReadDialInputs(f);
    EXPECT_EQ(SignedDegrees(in.latitude.reading()), -34.5);
    EXPECT_EQ(in.northernLatitude(), 34.5);
    f.txtLAT.setText("1e999");
    EXPECT_THROW(ReadDialInputs(f).northernLatitude(), RunTimeError);
}

// Megabytes of digits typed into a box: the statement that uses the number
// fails as reading it did, and the failure quotes only the head of the text,
// whichever box holds it.
TEST_F(DialInputsTest, AnUnreadableBoxKeepsOnlyTheHeadOfItsTextInItsFailure) {
    // 4 << 20 is 4,194,304 copies of '4', far past a double's range, so every reading of it
    // overflows.
    const std::string digits(4 << 20, '4');
    const std::pair<TextBox*, BoxNumber DialInputs::*> boxes[] = {
        {&f.txtLonG, &DialInputs::longitude},
        {&f.TxtStilo, &DialInputs::orthostyle},
        {&f.txtDec, &DialInputs::declination},
    };
    // The boxes are tried in turn, and each is reset to "1" afterwards, so only one box holds the
    // long text at a time.
    for (const auto& [box, field] : boxes) {
        SCOPED_TRACE(box->name());
        box->setText(digits);
        const DialInputs in = ReadDialInputs(f);
        try {
            (in.*field).value();
            ADD_FAILURE() << "read as a number";
        } catch (const RunTimeError& failure) {
            EXPECT_EQ(failure.kind(), RunTimeErrorKind::Overflow);
            // The message stays within 80 characters despite the megabytes of text, yet it still
            // contains a run of the digits.
            EXPECT_LE(std::string_view(failure.what()).size(), 80u);
            EXPECT_NE(std::string_view(failure.what()).find("44444444"), std::string_view::npos);
        }
        box->setText("1");
    }
    // The latitude's reading fails as every box's does.
    f.txtLAT.setText(digits);
    // The latitude is read through reading() rather than value(), and it throws on the same text.
    EXPECT_THROW(ReadDialInputs(f).latitude.reading(), RunTimeError);
}

}  // namespace
}  // namespace merivane::testing
