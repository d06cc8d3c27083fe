// The services the shell provides to the main window's menus and messages.

#include <gtest/gtest.h>

#include "application.h"
#include "dictionary_fixture.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

using testing::ScriptedPlatform;

// Clicking M_about must show the About box modal, while mnuAvviso shows form5 modeless, so both
// stay usable beside the main window.
TEST(ShellServices, HelpMenusOpenTheAboutBoxModalAndTheNoticeModeless) {
    ScriptedPlatform platform;
    Application app(platform);
    app.mdiForm1.show();

    app.mdiForm1.M_about.userClick();
    EXPECT_TRUE(app.about.visible());
    EXPECT_TRUE(app.about.modal());

    app.mdiForm1.mnuAvviso.userClick();
    EXPECT_TRUE(app.form5.visible());
    EXPECT_FALSE(app.form5.modal());
}

TEST(ShellServices, MessagesGoThroughTheLoadedDictionary) {
    ScriptedPlatform platform;
    testing::WriteDictionary(
        platform, "DBC2008.txt",
        {"A grafico ottenuto usare il tasto %1|Once drawn, use %1", "Inverti X|Flip X"});
    Application app(platform);
    // The name must be set before form1 loads, because loading is what reads DBC2008.txt under
    // this startup name.
    app.dizionario.NomeDizionario = Dizionario::kNomeAvvio;
    app.form1.load();  // the first window to load reads the dictionary
    // A latitude of -45 is southern, so Run shows a notice whose %1 mark becomes the translated
    // button caption: "Inverti X" becomes "Flip X".
    app.mdiForm1.txtLAT.setText("-45");
    platform.queueMsgBox(MsgResult::Ok);
    app.mdiForm1.cmdRun.userClick();
    ASSERT_FALSE(platform.msgBoxes().empty());
    EXPECT_EQ(platform.msgBoxes().back().text, "Once drawn, use Flip X");
}

TEST(ShellServices, TheLanguageMenuSwitchesTheDictionaryForTheNextStart) {
    ScriptedPlatform platform;
    testing::WriteDictionary(platform, "DBIngleseC2008.txt", {"Esegui|Run"});
    Application app(platform);
    app.mdiForm1.show();
    // This Ok answers the box that the language switch shows.
    platform.queueMsgBox(MsgResult::Ok);
    app.mdiForm1.mnuInglese.userClick();
    // The switch copies the English dictionary over DBC2008.txt, the file the next start loads,
    // and then disables the Lingua menu.
    EXPECT_TRUE(platform.fileExists("DBC2008.txt"));
    EXPECT_FALSE(app.mdiForm1.mnuLang.enabled());
}

}  // namespace
}  // namespace merivane
