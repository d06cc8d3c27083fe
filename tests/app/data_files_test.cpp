#include "app/data_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/data_files_record.h"
#include "app/language_menu.h"
#include "app/sequential_file.h"
#include "application.h"
#include "data_files_fixture.h"
#include "document_state.h"
#include "support/child_process.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

using testing::BytesReadSoFar;
using testing::EarlierBuilds;
using testing::Edited;
using testing::NextBuild;
using testing::NextBuilds;
using testing::ReadByAStart;
using testing::ScriptedPlatform;
using testing::Shipped;
using testing::Shown;
using testing::Start;
using testing::StartFrom;

// The messages of a start made in a child process under a file-size limit
// of 1 KB.
std::string StartUnderASizeLimit(ScriptedPlatform& platform) {
    const testing::ChildOutcome start = testing::RunInChild(
        [&platform] {
            testing::LimitFileSize(1024);
            return StartFrom(platform, MERIVANE_DATA_DIR);
        },
        std::chrono::seconds(60));
    EXPECT_TRUE(start.answered);
    return start.answer;
}

// Nothing but the data files, their record (and the home folder the start
// makes) is in the working folder: no half-written new file is left.
void ExpectNoCutFile(const ScriptedPlatform& platform) {
    for (const auto& entry : std::filesystem::directory_iterator(platform.workingFolder())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "home" || name == kDataFilesRecord ||
                    std::ranges::count(kShippedDataFiles, name) == 1)
            << name;
    }
}

TEST(DataFiles, OnlyTheShippedFilesTheWorkingFolderLacksAreCopied) {
    ScriptedPlatform platform;
    std::filesystem::create_directory(platform.pathOf("bin"));
    platform.writeFile("bin/Merivane.dat", "shipped defaults");
    platform.writeFile("bin/DBC2008.txt", "shipped dictionary");
    platform.writeFile("bin/mondo.csv", "1;2;3");
    platform.writeFile("bin/notes.txt", "not a data file");
    platform.writeFile("DBC2008.txt", "the user's dictionary");

    const DataFilesUpdate copy = UpdateDataFiles(platform, platform.pathOf("bin").string());
    EXPECT_EQ(copy.copied, (std::vector<std::string>{"Merivane.dat", "mondo.csv"}));
    EXPECT_TRUE(copy.failed.empty());
    EXPECT_EQ(platform.readFile("Merivane.dat"), "shipped defaults");
    EXPECT_EQ(platform.readFile("DBC2008.txt"), "the user's dictionary");
    EXPECT_FALSE(platform.fileExists("notes.txt"));

    // The working folder being the program's folder copies nothing.
    const DataFilesUpdate again = UpdateDataFiles(platform, platform.workingFolder().string());
    EXPECT_TRUE(again.copied.empty());
    EXPECT_TRUE(again.failed.empty());
}

// The shipped defaults are the start state of the main window, so a first run
// that copies them starts with the same dial as a run without them.
TEST(DataFiles, TheShippedDefaultsAreTheDefaultDial) {
    const std::optional<std::string> shipped =
        ReadFileBytes(std::string(MERIVANE_DATA_DIR) + "/Merivane.dat");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped, ReadFileBytes(std::string(MERIVANE_FIXTURES_DIR) + "/merivane_default.dat"));

    ScriptedPlatform platform;
    Application without(platform);
    Main(without);
    UpdateDataFiles(platform, MERIVANE_DATA_DIR);
    ASSERT_TRUE(platform.fileExists("Merivane.dat"));
    Application with(platform);
    Main(with);
    EXPECT_EQ(testing::DocumentState(with.mdiForm1), testing::DocumentState(without.mdiForm1));
}

// A first start under a file-size limit of 1 KB: the defaults (786 bytes)
// are copied, the dictionaries and the world outline cannot be. None is
// left cut, for a cut file would be read as the file for good; the user is
// told once, naming them; the next start, free of the limit, copies them
// whole and says nothing.
TEST(DataFiles, ACopyIsWholeOrNotThereAndTheNextStartCopiesWhatFailed) {
    ScriptedPlatform platform;
    EXPECT_EQ(StartUnderASizeLimit(platform),
              "Impossibile copiare i file di dati nella cartella di lavoro: DBFranceseC2008.txt, "
              "DBIngleseC2008.txt, mondo.csv\n");
    EXPECT_EQ(platform.readFile("Merivane.dat"), Shipped("Merivane.dat"));
    for (const char* name : {"DBFranceseC2008.txt", "DBIngleseC2008.txt", "mondo.csv"}) {
        EXPECT_FALSE(std::filesystem::exists(platform.pathOf(name))) << name;
    }
    ExpectNoCutFile(platform);

    EXPECT_EQ(StartFrom(platform, MERIVANE_DATA_DIR), "");
    for (const char* name :
         {"Merivane.dat", "DBFranceseC2008.txt", "DBIngleseC2008.txt", "mondo.csv"}) {
        EXPECT_EQ(platform.readFile(name), Shipped(name)) << name;
    }
}

// A folder that refuses the new files (a full disk): the same, the record
// of the files named too.
TEST(DataFiles, AFolderThatRefusesTheFilesIsToldOnce) {
    ScriptedPlatform platform;
    std::filesystem::create_directory(platform.pathOf("bin"));
    platform.writeFile("bin/Merivane.dat", "\"LAT\",\"12\"\r\n");
    platform.writeFile("bin/mondo.csv", "Italia1;45;7\r\n");
    platform.setWritesFail(true);
    EXPECT_EQ(StartFrom(platform, platform.pathOf("bin").string()),
              "Impossibile copiare i file di dati nella cartella di lavoro: Merivane.dat, "
              "mondo.csv, Merivane.files\n");
    EXPECT_FALSE(platform.fileExists("Merivane.dat"));
    EXPECT_FALSE(platform.fileExists("mondo.csv"));

    platform.setWritesFail(false);
    const DataFilesUpdate copy = UpdateDataFiles(platform, platform.pathOf("bin").string());
    EXPECT_EQ(copy.copied, (std::vector<std::string>{"Merivane.dat", "mondo.csv"}));
    EXPECT_EQ(platform.readFile("Merivane.dat"), "\"LAT\",\"12\"\r\n");
}

// Each file of a working folder that an earlier build filled and that the
// user left as it was becomes this build's, the active dictionary this
// build's source of its language; what the user changed, and the defaults,
// stay byte for byte.
TEST(DataFilesUpdate, AnEarlierBuildsFilesFollowThisBuildAndTheUsersStay) {
    const std::string earlierFrench = EarlierBuilds("DBFranceseC2008.txt");
    const std::string earlierEnglish = EarlierBuilds("DBIngleseC2008.txt");
    const std::string editedDictionary = Edited(earlierFrench, "Esegui|Exécuter", "Esegui|Lancer");
    const std::string editedWorld = Edited(Shipped("mondo.csv"), "Italy1;", "Italia1;");
    // One point moved: the same size, other bytes.
    const std::string movedPoint = Edited(Shipped("mondo.csv"), "Italy1;45.9266", "Italy1;45.9267");
    const std::string usersDefaults = "\"txtLAT\",\"-33.9\"\r\n";
    enum Outcome { Replaced, Kept, Untouched };
    struct Case {
        const char* file;
        std::string held;   // what the working folder holds
        std::string after;  // what it holds after the start
        Outcome outcome;
    } cases[] = {
        {"DBC2008.txt", earlierFrench, Shipped("DBFranceseC2008.txt"), Replaced},
        {"DBC2008.txt", earlierEnglish, Shipped("DBIngleseC2008.txt"), Replaced},
        {"DBFranceseC2008.txt", earlierFrench, Shipped("DBFranceseC2008.txt"), Replaced},
        {"DBIngleseC2008.txt", earlierEnglish, Shipped("DBIngleseC2008.txt"), Replaced},
        {"DBC2008.txt", Shipped("DBIngleseC2008.txt"), Shipped("DBIngleseC2008.txt"), Untouched},
        {"DBC2008.txt", editedDictionary, editedDictionary, Kept},
        {"DBFranceseC2008.txt", editedDictionary, editedDictionary, Kept},
        {"mondo.csv", editedWorld, editedWorld, Kept},
        {"mondo.csv", movedPoint, movedPoint, Kept},
        {"Merivane.dat", usersDefaults, usersDefaults, Untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(&c - cases));
        ScriptedPlatform platform;
        platform.writeFile(c.file, c.held);
        const DataFilesUpdate update = UpdateDataFiles(platform, MERIVANE_DATA_DIR);
        // Whole files: their bytes are too many to print.
        EXPECT_TRUE(platform.readFile(c.file) == c.after) << "not the file expected";
        const std::vector<std::string> named{c.file};
        EXPECT_EQ(update.replaced, c.outcome == Replaced ? named : std::vector<std::string>{});
        EXPECT_EQ(update.kept, c.outcome == Kept ? named : std::vector<std::string>{});
        EXPECT_TRUE(update.failed.empty());
    }
}

// Bringing a file up to this build under a file-size limit of 1 KB: the
// earlier build's French dictionary stays whole, not cut, the user is told
// once, and the next start, free of the limit, brings it and says nothing.
TEST(DataFilesUpdate, AReplacementIsWholeOrNotThereAndTheNextStartTriesAgain) {
    ScriptedPlatform platform;
    for (const char* name :
         {"Merivane.dat", "DBFranceseC2008.txt", "DBIngleseC2008.txt", "mondo.csv"}) {
        platform.writeFile(name, Shipped(name));
    }
    const std::string earlier = EarlierBuilds("DBFranceseC2008.txt");
    platform.writeFile("DBC2008.txt", earlier);
    // In French: the earlier build's dictionary speaks it.
    EXPECT_EQ(StartUnderASizeLimit(platform),
              "Impossible de copier les fichiers de données dans le dossier de travail : "
              "DBC2008.txt\n");
    EXPECT_TRUE(platform.readFile("DBC2008.txt") == earlier);
    ExpectNoCutFile(platform);

    EXPECT_EQ(StartFrom(platform, MERIVANE_DATA_DIR), "");
    EXPECT_TRUE(platform.readFile("DBC2008.txt") == Shipped("DBFranceseC2008.txt"));
}

// A working folder that an earlier build filled, French chosen: the start
// brings this build's dictionary, so the notice that this build renamed
// speaks French, and nothing is said at the start.
TEST(DataFilesUpdate, AFrenchUserOfAnEarlierBuildReadsTheNewNoticeInFrench) {
    ScriptedPlatform platform;
    platform.writeFile("Merivane.dat", Shipped("Merivane.dat"));
    platform.writeFile("mondo.csv", Shipped("mondo.csv"));
    for (const char* source : {"DBFranceseC2008.txt", "DBIngleseC2008.txt"}) {
        platform.writeFile(source, EarlierBuilds(source));
    }
    platform.writeFile("DBC2008.txt", EarlierBuilds("DBFranceseC2008.txt"));

    Application app(platform);
    Start(platform, app, MERIVANE_DATA_DIR);
    EXPECT_EQ(Shown(platform), "");
    EXPECT_TRUE(platform.readFile("DBC2008.txt") == Shipped("DBFranceseC2008.txt"));

    app.mdiForm1.txtLAT.setText("-45");
    app.mdiForm1.cmdRun.userClick();
    EXPECT_EQ(Shown(platform), "Une fois le tracé obtenu, utiliser le bouton Inverser X\n");
}

// A dictionary the user edited from an earlier build's French one is the
// one the program speaks, kept byte for byte; the user is told once, in
// French (the texts are this build's, which the edited file predates), which
// file was kept, what that means and how to take the program's own copy. The
// next start says nothing.
TEST(DataFilesUpdate, ADictionaryTheUserEditedIsKeptAndTheUserToldOnce) {
    ScriptedPlatform platform;
    for (const char* source : {"DBFranceseC2008.txt", "DBIngleseC2008.txt"}) {
        platform.writeFile(source, EarlierBuilds(source));
    }
    const std::string edited =
        Edited(EarlierBuilds("DBFranceseC2008.txt"), "Esegui|Exécuter", "Esegui|Lancer");
    platform.writeFile("DBC2008.txt", edited);

    Application app(platform);
    Start(platform, app, MERIVANE_DATA_DIR);
    EXPECT_TRUE(platform.readFile("DBC2008.txt") == edited);
    EXPECT_EQ(app.mdiForm1.cmdRun.caption(), "Lancer");
    EXPECT_EQ(Shown(platform),
              "Ces fichiers du dossier de travail ont été modifiés et restent tels quels : "
              "DBC2008.txt\nLes textes ajoutés après la version d'un dictionnaire modifié "
              "s'affichent en italien.\nLa copie du programme se trouve à côté de l'exécutable, "
              "dans : " +
                  std::string(MERIVANE_DATA_DIR) +
                  "\nPour le dictionnaire en usage, DBC2008.txt, choisir de nouveau la langue dans "
                  "le menu Langue.\n");
    // The language sources the user left as they were are this build's.
    EXPECT_TRUE(platform.readFile("DBFranceseC2008.txt") == Shipped("DBFranceseC2008.txt"));

    const std::size_t shown = platform.msgBoxes().size();
    StartFrom(platform, MERIVANE_DATA_DIR);
    EXPECT_EQ(platform.msgBoxes().size(), shown);
    EXPECT_TRUE(platform.readFile("DBC2008.txt") == edited);
}

// The program knows the files it wrote by its record: a working folder this
// build filled, French chosen in "Lingua", then the French source edited by
// the user. The next build brings every file the user left as it was, the
// active dictionary too (this build's French, which the user did not choose
// again), and keeps the edited source, told once; "Lingua" then copies the
// edited source, and the starts after keep it in use.
TEST(DataFilesUpdate, TheNextBuildKnowsTheFilesThisOneWroteByItsRecord) {
    ScriptedPlatform platform;
    {
        Application app(platform);
        Start(platform, app, MERIVANE_DATA_DIR);
        app.mdiForm1.mnuFrancais.userClick();
    }
    EXPECT_TRUE(platform.readFile("DBC2008.txt") == Shipped("DBFranceseC2008.txt"));
    const std::string edited =
        Edited(Shipped("DBFranceseC2008.txt"), "Esegui|Exécuter", "Esegui|Lancer");
    platform.writeFile("DBFranceseC2008.txt", edited);
    const std::string next = NextBuild(platform);
    platform.forgetCalls();
    const std::size_t shownBefore = platform.msgBoxes().size();

    {
        Application app(platform);
        Start(platform, app, next);
        for (const char* name : {"DBIngleseC2008.txt", "mondo.csv"}) {
            EXPECT_TRUE(platform.readFile(name) == NextBuilds(platform, name)) << name;
        }
        EXPECT_TRUE(platform.readFile("DBC2008.txt") ==
                    NextBuilds(platform, "DBFranceseC2008.txt"));
        EXPECT_TRUE(platform.readFile("DBFranceseC2008.txt") == edited);
        EXPECT_EQ(app.dizionario.Traduci("Nuovo"), "Nouveau");
        ASSERT_EQ(platform.msgBoxes().size(), shownBefore + 1);
        EXPECT_EQ(platform.msgBoxes().back().text,
                  "Ces fichiers du dossier de travail ont été modifiés et restent tels quels : "
                  "DBFranceseC2008.txt\nLes textes ajoutés après la version d'un dictionnaire "
                  "modifié s'affichent en italien.\nLa copie du programme se trouve à côté de "
                  "l'exécutable, dans : " +
                      next +
                      "\nPour la prendre, déplacer le fichier hors du dossier de travail : au "
                      "démarrage suivant, le programme y copie la sienne.");
    }
    // The next start: nothing to bring, nothing to tell, nothing to write.
    {
        Application app(platform);
        const std::size_t writes = platform.callsOf("replaceFile").size();
        Start(platform, app, next);
        EXPECT_EQ(platform.callsOf("replaceFile").size(), writes);
        EXPECT_EQ(platform.msgBoxes().size(), shownBefore + 1);
        app.mdiForm1.mnuFrancais.userClick();
    }
    EXPECT_TRUE(platform.readFile("DBC2008.txt") == edited);
    std::vector<std::string> dataFilesWritten = platform.callsOf("replaceFile");
    std::erase(dataFilesWritten, "replaceFile:Merivane.files");
    EXPECT_EQ(dataFilesWritten,
              (std::vector<std::string>{"replaceFile:DBC2008.txt", "replaceFile:DBIngleseC2008.txt",
                                        "replaceFile:mondo.csv", "replaceFile:DBC2008.txt"}));

    // The user's choice stays in use, start after start.
    for (int start = 0; start < 2; ++start) {
        Application app(platform);
        Start(platform, app, next);
        EXPECT_EQ(app.mdiForm1.cmdRun.caption(), "Lancer");
    }
    EXPECT_TRUE(platform.readFile("DBC2008.txt") == edited);
    EXPECT_EQ(platform.msgBoxes().size(), shownBefore + 2);  // "Lingua"'s restart
}

// A user's world outline of 57 MB, which no copy of the program's is as
// large as, is judged by its size: kept and told once without being read.
// Its next version is told again.
TEST(DataFilesUpdate, AFileOfTheUsersIsJudgedByItsSizeWithoutBeingRead) {
    ScriptedPlatform platform;
    UpdateDataFiles(platform, MERIVANE_DATA_DIR);
    std::filesystem::resize_file(platform.pathOf("mondo.csv"), 57 * 1024 * 1024);

    const std::uint64_t before = BytesReadSoFar();
    const DataFilesUpdate first = UpdateDataFiles(platform, MERIVANE_DATA_DIR);
    EXPECT_LT(BytesReadSoFar() - before, 1024u * 1024u);
    EXPECT_EQ(first.kept, std::vector<std::string>{"mondo.csv"});
    EXPECT_TRUE(UpdateDataFiles(platform, MERIVANE_DATA_DIR).kept.empty());

    std::filesystem::resize_file(platform.pathOf("mondo.csv"), 58 * 1024 * 1024);
    EXPECT_EQ(UpdateDataFiles(platform, MERIVANE_DATA_DIR).kept,
              std::vector<std::string>{"mondo.csv"});
    EXPECT_EQ(std::filesystem::file_size(platform.pathOf("mondo.csv")), 58u * 1024 * 1024);
}

// Under 1 KiB read beside the record: no dictionary (some 20 KB) nor world
// outline was read.
constexpr std::uint64_t kNothingRead = 1024;

// A folder the build before this one filled, with its record: the data
// files as this build ships them, English chosen, each noted by its size
// and digest alone. The first start compares each with this build's once
// and notes what it follows; from then on a start where neither the
// working folder's files nor the program's copies changed decides from
// their stamps: it reads none of them and writes nothing. A file touched,
// or a copy of the program's changed, is read again.
TEST(DataFilesUpdate, AUsualStartDecidesFromTheStampsAlone) {
    ScriptedPlatform platform;
    std::filesystem::create_directory(platform.pathOf("bin"));
    DataFilesRecord earlier;
    for (const char* name : {"DBFranceseC2008.txt", "DBIngleseC2008.txt", "mondo.csv"}) {
        platform.writeFile(std::string("bin/") + name, Shipped(name));
        platform.writeFile(name, Shipped(name));
        earlier.wrote(name, VersionOf(Shipped(name)), name);
    }
    platform.writeFile("DBC2008.txt", Shipped("DBIngleseC2008.txt"));
    earlier.wrote("DBC2008.txt", VersionOf(Shipped("DBIngleseC2008.txt")), "DBIngleseC2008.txt");
    ASSERT_TRUE(earlier.write(platform));
    const std::string bin = platform.pathOf("bin").string();
    const std::uint64_t world = Shipped("mondo.csv").size();

    DataFilesUpdate update;
    EXPECT_GE(ReadByAStart(platform, bin, update), 2 * world);
    EXPECT_TRUE(update.replaced.empty() && update.kept.empty() && update.failed.empty());
    for (int start = 0; start < 2; ++start) {
        platform.forgetCalls();
        EXPECT_LT(ReadByAStart(platform, bin, update), kNothingRead);
        EXPECT_EQ(platform.callsOf("replaceFile"), std::vector<std::string>{});
        EXPECT_TRUE(update.replaced.empty() && update.kept.empty() && update.failed.empty());
    }

    // The working folder's world outline saved again as it was, then the
    // program's copy of the English source.
    for (const char* touched : {"mondo.csv", "bin/DBIngleseC2008.txt"}) {
        SCOPED_TRACE(touched);
        const std::filesystem::path path = platform.pathOf(touched);
        std::filesystem::last_write_time(
            path, std::filesystem::last_write_time(path) + std::chrono::seconds(1));
        EXPECT_GT(ReadByAStart(platform, bin, update), kNothingRead);
        EXPECT_TRUE(update.replaced.empty() && update.kept.empty() && update.failed.empty());
        EXPECT_LT(ReadByAStart(platform, bin, update), kNothingRead);
    }
    EXPECT_TRUE(platform.readFile("DBC2008.txt") == Shipped("DBIngleseC2008.txt"));

    // The next build takes every file, the active dictionary its English.
    const std::string next = NextBuild(platform);
    update = UpdateDataFiles(platform, next);
    EXPECT_EQ(update.kept, std::vector<std::string>{});
    EXPECT_TRUE(platform.readFile("DBC2008.txt") == NextBuilds(platform, "DBIngleseC2008.txt"));
    EXPECT_TRUE(platform.readFile("mondo.csv") == NextBuilds(platform, "mondo.csv"));
}

}  // namespace
}  // namespace merivane
