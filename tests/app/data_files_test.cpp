#include "app/data_files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/sequential_file.h"
#include "app/services.h"
#include "app/startup.h"
#include "application.h"
#include "document_state.h"
#include "support/child_process.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

using testing::ScriptedPlatform;

std::string Shipped(const std::string& name) {
    return ReadFileBytes(std::string(MERIVANE_DATA_DIR) + "/" + name).value_or("");
}

// A start as the program makes it: the shipped files copied into the
// working folder, the windows loaded, then a failed copy told in the
// language of the dictionary just loaded. The messages shown, a line each.
std::string StartFrom(ScriptedPlatform& platform, const std::string& programFolder) {
    const DataFilesCopy copy = CopyMissingDataFiles(platform, programFolder);
    Application app(platform);
    Main(app);
    ReportFailedDataCopies(platform, copy.failed, TranslatorOf(app));
    std::string shown;
    for (const testing::MsgBoxCall& box : platform.msgBoxes()) {
        shown += box.text + "\n";
    }
    return shown;
}

TEST(DataFiles, OnlyTheShippedFilesTheWorkingFolderLacksAreCopied) {
    ScriptedPlatform platform;
    std::filesystem::create_directory(platform.pathOf("bin"));
    platform.writeFile("bin/Merivane.dat", "shipped defaults");
    platform.writeFile("bin/DBC2008.txt", "shipped dictionary");
    platform.writeFile("bin/mondo.csv", "1;2;3");
    platform.writeFile("bin/notes.txt", "not a data file");
    platform.writeFile("DBC2008.txt", "the user's dictionary");

    const DataFilesCopy copy = CopyMissingDataFiles(platform, platform.pathOf("bin").string());
    EXPECT_EQ(copy.copied, (std::vector<std::string>{"Merivane.dat", "mondo.csv"}));
    EXPECT_TRUE(copy.failed.empty());
    EXPECT_EQ(platform.readFile("Merivane.dat"), "shipped defaults");
    EXPECT_EQ(platform.readFile("DBC2008.txt"), "the user's dictionary");
    EXPECT_FALSE(platform.fileExists("notes.txt"));

    // The working folder being the program's folder copies nothing.
    const DataFilesCopy again = CopyMissingDataFiles(platform, platform.workingFolder().string());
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
    CopyMissingDataFiles(platform, MERIVANE_DATA_DIR);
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
    const testing::ChildOutcome first = testing::RunInChild(
        [&platform] {
            testing::LimitFileSize(1024);
            return StartFrom(platform, MERIVANE_DATA_DIR);
        },
        std::chrono::seconds(60));
    ASSERT_TRUE(first.answered);
    EXPECT_EQ(first.answer,
              "Impossibile copiare i file di dati nella cartella di lavoro: DBFranceseC2008.txt, "
              "DBIngleseC2008.txt, mondo.csv\n");
    EXPECT_EQ(platform.readFile("Merivane.dat"), Shipped("Merivane.dat"));
    for (const char* name : {"DBFranceseC2008.txt", "DBIngleseC2008.txt", "mondo.csv"}) {
        EXPECT_FALSE(std::filesystem::exists(platform.pathOf(name))) << name;
    }
    // Nothing else is left beside them: no half-written new file.
    for (const auto& entry : std::filesystem::directory_iterator(platform.workingFolder())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "Merivane.dat" || name == "home") << name;
    }

    EXPECT_EQ(StartFrom(platform, MERIVANE_DATA_DIR), "");
    for (const char* name :
         {"Merivane.dat", "DBFranceseC2008.txt", "DBIngleseC2008.txt", "mondo.csv"}) {
        EXPECT_EQ(platform.readFile(name), Shipped(name)) << name;
    }
}

// A folder that refuses the new files (a full disk): the same.
TEST(DataFiles, AFolderThatRefusesTheFilesIsToldOnce) {
    ScriptedPlatform platform;
    std::filesystem::create_directory(platform.pathOf("bin"));
    platform.writeFile("bin/Merivane.dat", "\"LAT\",\"12\"\r\n");
    platform.writeFile("bin/mondo.csv", "Italia1;45;7\r\n");
    platform.setWritesFail(true);
    EXPECT_EQ(StartFrom(platform, platform.pathOf("bin").string()),
              "Impossibile copiare i file di dati nella cartella di lavoro: Merivane.dat, "
              "mondo.csv\n");
    EXPECT_FALSE(platform.fileExists("Merivane.dat"));
    EXPECT_FALSE(platform.fileExists("mondo.csv"));

    platform.setWritesFail(false);
    const DataFilesCopy copy = CopyMissingDataFiles(platform, platform.pathOf("bin").string());
    EXPECT_EQ(copy.copied, (std::vector<std::string>{"Merivane.dat", "mondo.csv"}));
    EXPECT_EQ(platform.readFile("Merivane.dat"), "\"LAT\",\"12\"\r\n");
}

}  // namespace
}  // namespace merivane
