// The About box: the program's data, the translation that leaves the title
// and version alone and translates the description, and OK, Enter and Escape.

#include "app/about_box.h"

#include <gtest/gtest.h>

#include "app/dizionario.h"
#include "dictionary_fixture.h"
#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

struct AboutFixture {
    AboutFixture() {
        platform.setProgramInfo(ProgramInfo{"Merivane", "Sundials of every kind", 2, 0, 17});
        dizionario.NomeDizionario = Dizionario::kNomeAvvio;
    }
    ScriptedPlatform platform;
    Dizionario dizionario;
    frmAbout about{dizionario, platform};
};

TEST(AboutBox, ShowsTheProgramsData) {
    AboutFixture f;
    f.about.show(true);
    EXPECT_TRUE(f.about.modal());
    EXPECT_EQ(f.about.caption(), "About Merivane");
    EXPECT_EQ(f.about.lblTitle.caption(), "Merivane");
    EXPECT_EQ(f.about.lblVersion.caption(), "Version 2.0.17");
    EXPECT_EQ(f.about.lblDescription.caption(), "Sundials of every kind");
    // The version reads once: the corner's fixed text is not shown.
    EXPECT_EQ(f.about.Label4.caption(), "001");
    EXPECT_FALSE(f.about.Label4.visible());
    EXPECT_EQ(f.about.cmdOK.caption(), "OK");
    // OK is the only command: no System Info button.
    int buttons = 0;
    for (const Control* control : f.about.controls()) {
        buttons += control->kind() == ControlKind::CommandButton ? 1 : 0;
    }
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(f.about.find("Line1", 3), &f.about.Line1_3);
    // A fixed dialog that opens in the middle of the main window.
    EXPECT_EQ(f.about.border(), FormBorder::FixedDialog);
    EXPECT_EQ(f.about.placement(), FormPlacement::CentreOwner);
}

TEST(AboutBox, AnEmptyDescriptionShowsNothing) {
    AboutFixture f;
    f.platform.setProgramInfo(ProgramInfo{"Merivane", "", 1, 12, 0});
    f.about.load();
    EXPECT_EQ(f.about.lblVersion.caption(), "Version 1.12.0");
    EXPECT_EQ(f.about.lblDescription.caption(), "");
}

// The title and version are the program's data as they stand; the
// description is a sentence in the interface's language and is translated.
TEST(AboutBox, TranslationLeavesTitleAndVersionAndTranslatesTheDescription) {
    AboutFixture f;
    WriteDictionary(
        f.platform, "DBC2008.txt",
        {"About Merivane|À propos de Merivane", "Merivane|Méridienne",
         "Version 2.0.17|Version deux", "Sundials of every kind|Cadrans", "OK|D'accord"});
    f.about.show(true);
    EXPECT_EQ(f.about.caption(), "À propos de Merivane");
    EXPECT_EQ(f.about.lblTitle.caption(), "Merivane");
    EXPECT_EQ(f.about.lblVersion.caption(), "Version 2.0.17");
    EXPECT_EQ(f.about.lblDescription.caption(), "Cadrans");
    EXPECT_EQ(f.about.cmdOK.caption(), "D'accord");
}

TEST(AboutBox, OkEnterAndEscapeCloseTheBoxAndItLoadsAfreshNextTime) {
    struct Case {
        const char* what;
        void (*press)(frmAbout&);
    } cases[] = {
        {"OK", [](frmAbout& a) { a.cmdOK.userClick(); }},
        {"Enter", [](frmAbout& a) { a.userPressEnter(); }},
        {"Escape", [](frmAbout& a) { a.userPressEscape(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AboutFixture f;
        f.about.show(true);
        c.press(f.about);
        EXPECT_FALSE(f.about.isLoaded());
        EXPECT_FALSE(f.about.visible());

        f.platform.setProgramInfo(ProgramInfo{"Merivane", "Next", 3, 1, 4});
        f.about.show(true);
        EXPECT_EQ(f.about.lblVersion.caption(), "Version 3.1.4");
        EXPECT_EQ(f.about.lblDescription.caption(), "Next");
    }
}

}  // namespace
}  // namespace merivane::testing
