#include "app/data_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/sequential_file.h"
#include "app/startup.h"
#include "application.h"
#include "document_state.h"
#include "support/scripted_platform.h"

namespace merivane {
namespace {

using testing::ScriptedPlatform;

TEST(DataFiles, OnlyTheShippedFilesTheWorkingFolderLacksAreCopied) {
    ScriptedPlatform platform;
    std::filesystem::create_directory(platform.pathOf("bin"));
    platform.writeFile("bin/Merivane.dat", "shipped defaults");
    platform.writeFile("bin/DBC2008.txt", "shipped dictionary");
    platform.writeFile("bin/mondo.csv", "1;2;3");
    platform.writeFile("bin/notes.txt", "not a data file");
    platform.writeFile("DBC2008.txt", "the user's dictionary");

    const std::vector<std::string> copied =
        CopyMissingDataFiles(platform, platform.pathOf("bin").string());
    EXPECT_EQ(copied, (std::vector<std::string>{"Merivane.dat", "mondo.csv"}));
    EXPECT_EQ(platform.readFile("Merivane.dat"), "shipped defaults");
    EXPECT_EQ(platform.readFile("DBC2008.txt"), "the user's dictionary");
    EXPECT_FALSE(platform.fileExists("notes.txt"));

    // The working folder being the program's folder copies nothing.
    EXPECT_TRUE(CopyMissingDataFiles(platform, platform.workingFolder().string()).empty());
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

}  // namespace
}  // namespace merivane
