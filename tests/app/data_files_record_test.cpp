// The working folder's record of the data files the program wrote: it reads
// back what was written, and a record that is not whole or not a file is as
// none, so the start judges the folder as one an earlier build filled.

#include "app/data_files_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scripted_platform.h"

namespace merivane {
namespace {

using testing::ScriptedPlatform;

TEST(DataFilesRecord, ReadsBackWhatItWrote) {
    ScriptedPlatform platform;
    platform.writeFile("DBC2008.txt", "Esegui|Run");
    DataFilesRecord record;
    record.wrote("DBC2008.txt", VersionOf("Esegui|Run"), "DBIngleseC2008.txt");
    record.tell("mondo.csv", {59768832, -1234567890123});
    ASSERT_TRUE(record.write(platform));

    const DataFilesRecord read = DataFilesRecord::Read();
    EXPECT_EQ(read, record);
    const DataFilesRecord::Written* written = read.written("DBC2008.txt");
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->version, (FileVersion{10, VersionOf("Esegui|Run").digest}));
    EXPECT_TRUE(written->unchangedAt(*StampOf("DBC2008.txt")));
    EXPECT_TRUE(read.told("mondo.csv", {59768832, -1234567890123}));
    EXPECT_FALSE(read.told("mondo.csv", {59768832, -1234567890122}));

    // Writing the file again makes it the program's: no version of it is
    // the user's any more.
    DataFilesRecord rewritten = read;
    rewritten.tell("DBC2008.txt", {3, 4});
    rewritten.wrote("DBC2008.txt", VersionOf("x"), "DBIngleseC2008.txt");
    EXPECT_FALSE(rewritten.told("DBC2008.txt", {3, 4}));
}

TEST(DataFilesRecord, WhatIsNotWholeIsNoRecord) {
    const std::string whole = "wrote\tmondo.csv\t12\t00000000000000ff\t7\tmondo.csv\n";
    struct Case {
        const char* what;
        std::string text;
        bool knowsTheWorld;
    } cases[] = {
        {"whole", whole, true},
        {"without its last line end", whole.substr(0, whole.size() - 1), true},
        {"cut inside the digest", whole.substr(0, 25), false},
        {"a digest that is no number", "wrote\tmondo.csv\t12\t00zz\t7\tmondo.csv\n", false},
        {"a field more", "wrote\tmondo.csv\t12\tff\t7\tmondo.csv\tmore\n", false},
        {"another kind of line", "kept\tmondo.csv\t12\tff\t7\tmondo.csv\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform platform;
        platform.writeFile(std::string(kDataFilesRecord), c.text);
        const DataFilesRecord record = DataFilesRecord::Read();
        EXPECT_EQ(record.written("mondo.csv") != nullptr, c.knowsTheWorld);
    }

    // A folder of the record's name.
    ScriptedPlatform platform;
    std::filesystem::create_directory(platform.pathOf(std::string(kDataFilesRecord)));
    EXPECT_EQ(DataFilesRecord::Read(), DataFilesRecord());
    EXPECT_FALSE(DataFilesRecord().write(platform));
}

}  // namespace
}  // namespace merivane
