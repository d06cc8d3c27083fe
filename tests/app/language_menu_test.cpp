// The Lingua menu: the active dictionary is replaced for the next start, the
// restart is asked for and the menu greyed, only when the switch took effect.

#include "app/language_menu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/data_files_record.h"
#include "app/dizionario.h"
#include "dictionary_fixture.h"
#include "support/scripted_platform.h"
#include "ui/check_box.h"
#include "ui/form.h"
#include "ui/menu_item.h"

namespace merivane::testing {
namespace {

class LanguageForm : public Form {
public:
    LanguageForm() : Form("frmLang", "Merivane") {
        mnuLang.setCaption("Lingua");
        ckAsr.setCaption("Asr");
        cmdRun.setCaption("Esegui");
    }
    MenuItem mnuLang{*this, "mnuLang"};
    MenuItem mnuItalian{mnuLang, "mnuItalian"};
    CheckBox ckAsr{*this, "ckAsr"};
    MenuItem cmdRun{*this, "cmdRun"};
};

// The menu's handlers as the test calls them: a failure is told in Italian.
void Francese(Platform& platform, MenuItem& mnuLang) {
    mnuFrancais_Click(platform, mnuLang, "", Translator());
}
void Inglese(Platform& platform, MenuItem& mnuLang) {
    mnuInglese_Click(platform, mnuLang, "", Translator());
}

void WriteSources(const ScriptedPlatform& platform) {
    WriteDictionary(platform, "DBFranceseC2008.txt", {"Esegui|Exécuter", "Lingua|Langue"});
    WriteDictionary(platform, "DBIngleseC2008.txt", {"Esegui|Run", "Lingua|Language"});
}

TEST(LanguageMenu, SwitchTakesEffectAtTheNextStart) {
    struct Case {
        const char* what;
        void (*handler)(Platform&, MenuItem&);
        const char* source;  // nullptr: the active dictionary is removed
        const char* message;
        const char* esegui;  // the caption after the next start
    } cases[] = {
        {"Francese", Francese, "DBFranceseC2008.txt", "Il faut sortir avant d'exécuter Merivane!!",
         "Exécuter"},
        {"Inglese", Inglese, "DBIngleseC2008.txt", "You must restart Merivane!!", "Run"},
        {"Italiano", mnuItalian_Click, nullptr, "Riavviare Merivane!!", "Esegui"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform platform;
        WriteSources(platform);
        WriteDictionary(platform, "DBC2008.txt", {"Esegui|Ausführen"});

        // The running program's dictionary is loaded and stays as it is.
        Dizionario running;
        running.NomeDizionario = Dizionario::kNomeAvvio;
        LanguageForm main;
        running.TraduciForm(main, running.NomeDizionario);
        EXPECT_EQ(main.cmdRun.caption(), "Ausführen");

        c.handler(platform, main.mnuLang);

        ASSERT_EQ(platform.msgBoxes().size(), 1u);
        EXPECT_EQ(platform.msgBoxes()[0],
                  (MsgBoxCall{c.message, MsgButtons::Ok, MsgIcon::None, ""}));
        EXPECT_FALSE(main.mnuLang.enabled());
        EXPECT_EQ(main.cmdRun.caption(), "Ausführen");
        EXPECT_EQ(running.Traduci("Esegui"), "Ausführen");
        if (c.source != nullptr) {
            EXPECT_EQ(platform.readFile("DBC2008.txt"), platform.readFile(c.source));
        } else {
            EXPECT_FALSE(std::filesystem::exists(platform.pathOf("DBC2008.txt")));
        }

        // The next start.
        Dizionario next;
        next.NomeDizionario = Dizionario::kNomeAvvio;
        LanguageForm restarted;
        next.TraduciForm(restarted, next.NomeDizionario);
        EXPECT_EQ(restarted.cmdRun.caption(), c.esegui);
        EXPECT_EQ(restarted.ckAsr.caption(), "Asr");
    }
}

TEST(LanguageMenu, MissingSourceChangesNothingAndLeavesTheMenuAvailable) {
    struct Case {
        const char* what;
        void (*handler)(Platform&, MenuItem&);
    } cases[] = {{"Francese", Francese}, {"Inglese", Inglese}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform platform;
        const std::string active = DictionaryBytes({"Esegui|Ausführen"});
        platform.writeFile("DBC2008.txt", active);
        LanguageForm main;

        c.handler(platform, main.mnuLang);

        EXPECT_TRUE(platform.msgBoxes().empty());
        EXPECT_TRUE(main.mnuLang.enabled());
        EXPECT_EQ(platform.readFile("DBC2008.txt"), active);
    }
}

// The source copied is the working folder's: this build's, which the start
// brought, unless the user changed it. Where the working folder lacks it,
// this build's beside the executable; where neither holds it, nothing
// changes. The copy is noted in the record of the files the program wrote,
// so the next start knows it for the program's.
TEST(LanguageMenu, TheSourceCopiedIsTheWorkingFolders) {
    const std::string users = DictionaryBytes({"Esegui|the user's", "Lingua|Lingua"});
    const std::string shipped = DictionaryBytes({"Esegui|this build's", "Lingua|Lingua"});
    const std::string active = DictionaryBytes({"Esegui|Ausführen"});
    struct Case {
        const char* what;
        void (*handler)(Platform&, MenuItem&, const std::string&, const Translator&);
        const char* source;
        const std::string* inTheWorkingFolder;  // nullptr: none
        const std::string* beside;              // beside the executable; nullptr: none
        const std::string* copied;              // nullptr: nothing copied
    } cases[] = {
        {"Francese, the user's", mnuFrancais_Click, "DBFranceseC2008.txt", &users, &shipped,
         &users},
        {"Inglese, the user's", mnuInglese_Click, "DBIngleseC2008.txt", &users, &shipped, &users},
        {"Inglese, none in the working folder", mnuInglese_Click, "DBIngleseC2008.txt", nullptr,
         &shipped, &shipped},
        {"Inglese, none anywhere", mnuInglese_Click, "DBIngleseC2008.txt", nullptr, nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform platform;
        platform.writeFile("DBC2008.txt", active);
        std::filesystem::create_directory(platform.pathOf("bin"));
        if (c.inTheWorkingFolder != nullptr) {
            platform.writeFile(c.source, *c.inTheWorkingFolder);
        }
        if (c.beside != nullptr) {
            platform.writeFile(std::string("bin/") + c.source, *c.beside);
        }
        LanguageForm main;

        c.handler(platform, main.mnuLang, platform.pathOf("bin").string(), Translator());

        EXPECT_EQ(platform.readFile("DBC2008.txt"), c.copied ? *c.copied : active);
        EXPECT_EQ(platform.msgBoxes().size(), c.copied ? 1u : 0u);
        EXPECT_EQ(main.mnuLang.enabled(), c.copied == nullptr);
        const DataFilesRecord record = DataFilesRecord::Read();
        const DataFilesRecord::Written* noted = record.written("DBC2008.txt");
        if (c.copied != nullptr) {
            ASSERT_NE(noted, nullptr);
            EXPECT_EQ(noted->version, VersionOf(*c.copied));
            EXPECT_EQ(noted->source, c.source);
        } else {
            EXPECT_EQ(noted, nullptr);
        }
    }
}

// "Italiano" removes the active dictionary, and the record forgets it.
TEST(LanguageMenu, ItalianForgetsTheActiveDictionaryInTheRecord) {
    ScriptedPlatform platform;
    WriteSources(platform);
    LanguageForm main;
    Francese(platform, main.mnuLang);
    ASSERT_NE(DataFilesRecord::Read().written("DBC2008.txt"), nullptr);
    mnuItalian_Click(platform, main.mnuLang);
    EXPECT_FALSE(platform.fileExists("DBC2008.txt"));
    EXPECT_EQ(DataFilesRecord::Read().written("DBC2008.txt"), nullptr);
}

TEST(LanguageMenu, ItalianWithoutAnActiveDictionaryStillAsksForTheRestart) {
    ScriptedPlatform platform;
    LanguageForm main;
    mnuItalian_Click(platform, main.mnuLang);
    ASSERT_EQ(platform.msgBoxes().size(), 1u);
    EXPECT_EQ(platform.msgBoxes()[0].text, "Riavviare Merivane!!");
    EXPECT_FALSE(main.mnuLang.enabled());
}

// The active dictionary is replaced whole or not at all: on a full disk (the
// record of the data files, written first, fails) or with a folder in the
// way it keeps its content, the failure is shown once, naming the file that
// could not be written, and the switch is not reported as done.
TEST(LanguageMenu, ADictionaryThatCannotBeReplacedIsKeptAndTheFailureShown) {
    struct Case {
        Unwritable why;
        const char* shown;
    } cases[] = {
        {Unwritable::FullDisk, "Impossibile scrivere il file Merivane.files"},
        {Unwritable::FolderInTheWay, "Impossibile scrivere il file DBC2008.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        ScriptedPlatform platform;
        WriteSources(platform);
        const std::string active = DictionaryBytes({"Esegui|Ausführen"});
        platform.makeUnwritable("DBC2008.txt", c.why, active);
        LanguageForm main;
        Inglese(platform, main.mnuLang);

        EXPECT_EQ(platform.msgBoxes(),
                  (std::vector<MsgBoxCall>{{c.shown, MsgButtons::Ok, MsgIcon::Exclamation, ""}}));
        EXPECT_TRUE(main.mnuLang.enabled());
        if (c.why == Unwritable::FullDisk) {
            EXPECT_EQ(platform.readFile("DBC2008.txt"), active);
        }
        // The copy that was not written is not the program's.
        EXPECT_EQ(DataFilesRecord::Read().written("DBC2008.txt"), nullptr);
    }
}

}  // namespace
}  // namespace merivane::testing
