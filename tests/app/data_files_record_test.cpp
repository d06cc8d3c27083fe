// The working folder's record of the data files the program wrote: it reads
// back what was written, and a record that is not whole or not a file is as
// none, so the start judges the folder as one an earlier build filled; it
// reads what earlier builds wrote, and they read of it the version each file
// holds; two writers keep each other's entries; one that cannot be read is
// not written over.

#include "app/data_files_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/scripted_platform.h"

namespace merivane {
namespace {

using testing::ScriptedPlatform;

// A digest as the record writes it: 16 hexadecimal digits.
std::string DigestField(std::uint64_t digest) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest));
    return text;
}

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

    // Versions about to be written, and what a file follows, read back
    // too; the version last entered is the last.
    record.enter("mondo.csv", VersionOf("1;2;3"), "mondo.csv");
    record.enter("mondo.csv", VersionOf("1;2;4"), "mondo.csv");
    record.wrote("DBFranceseC2008.txt", VersionOf("Esegui|Exécuter"), "DBFranceseC2008.txt", {},
                 DataFilesRecord::Followed{"/opt/merivane/DBFranceseC2008.txt", {15, 42}});
    ASSERT_TRUE(record.write(platform));
    const DataFilesRecord more = DataFilesRecord::Read();
    EXPECT_EQ(more, record);
    EXPECT_EQ(more.versions("mondo.csv").size(), 2u);
    EXPECT_EQ(more.written("mondo.csv")->version, VersionOf("1;2;4"));
    ASSERT_NE(more.followed("DBFranceseC2008.txt"), nullptr);
    EXPECT_EQ(more.followed("DBFranceseC2008.txt")->stamp, (FileStamp{15, 42}));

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

// A record as the build before the record was written ahead wrote it: this
// build reads every entry of it. What this build writes, an earlier build
// reads in its own way: each file's last "wrote" line of six fields (the
// version last written, or about to be), and "told" lines of four; it
// passes over every other line.
TEST(DataFilesRecord, EarlierBuildsAndThisOneReadEachOthersRecords) {
    ScriptedPlatform platform;
    platform.writeFile(std::string(kDataFilesRecord),
                       "Merivane: the data files it wrote in this folder\n"
                       "wrote\tDBC2008.txt\t20726\t1baff1d1298b7f95\t1765755480123456789\t"
                       "DBFranceseC2008.txt\n"
                       "wrote\tmondo.csv\t2849776\t21ed8e4d2e8db065\t1765755480223456789\t"
                       "mondo.csv\n"
                       "told\tDBIngleseC2008.txt\t19125\t1765755480323456789\n");
    DataFilesRecord record = DataFilesRecord::Read();
    ASSERT_NE(record.written("DBC2008.txt"), nullptr);
    EXPECT_EQ(*record.written("DBC2008.txt"),
              (DataFilesRecord::Written{
                  {20726, 0x1baff1d1298b7f95}, "DBFranceseC2008.txt", 1765755480123456789}));
    EXPECT_EQ(record.versions("mondo.csv").size(), 1u);
    EXPECT_TRUE(record.told("DBIngleseC2008.txt", {19125, 1765755480323456789}));

    record.enter("DBC2008.txt", VersionOf("Esegui|Run"), "DBIngleseC2008.txt");
    record.wrote("mondo.csv", VersionOf("1;2;3"), "mondo.csv", {{2849776, 0x21ed8e4d2e8db065}},
                 DataFilesRecord::Followed{"/opt/merivane/mondo.csv", {5, 6}});
    ASSERT_TRUE(record.write(platform));

    struct Last {
        std::string line;
        int wroteLines = 0;
    };
    std::map<std::string, Last> lastWrote;
    const std::string text = platform.readFile(std::string(kDataFilesRecord));
    std::size_t start = text.find('\n') + 1;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        const auto fields = std::count(line.begin(), line.end(), '\t') + 1;
        const std::string kind = line.substr(0, line.find('\t'));
        const std::string file =
            line.substr(kind.size() + 1, line.find('\t', kind.size() + 1) - kind.size() - 1);
        if (kind == "wrote") {
            EXPECT_EQ(fields, 6) << line;
            lastWrote[file].line = line;
            ++lastWrote[file].wroteLines;
        } else if (kind == "told") {
            EXPECT_EQ(fields, 4) << line;
        } else {
            // Neither "wrote" of six fields nor "told" of four.
            EXPECT_EQ(kind, "followed");
            EXPECT_EQ(fields, 5) << line;
        }
    }
    EXPECT_EQ(start, text.size()) << "the record does not end with a whole line";
    EXPECT_EQ(lastWrote["DBC2008.txt"].wroteLines, 2);
    EXPECT_EQ(lastWrote["DBC2008.txt"].line, "wrote\tDBC2008.txt\t10\t" +
                                                 DigestField(VersionOf("Esegui|Run").digest) +
                                                 "\t0\tDBIngleseC2008.txt");
    EXPECT_EQ(lastWrote["mondo.csv"].wroteLines, 1);
    EXPECT_EQ(lastWrote["mondo.csv"].line,
              "wrote\tmondo.csv\t5\t" + DigestField(VersionOf("1;2;3").digest) + "\t0\tmondo.csv");
}

// Two writers under one lock, as a start writes its files: the second's
// write runs between the first's entry of its version and its note that the
// file holds it. Whichever file each writes, the record keeps both: every
// version a file holds is known, and the one each replaced has left it.
TEST(DataFilesRecord, TwoWritersKeepEachOthersEntries) {
    struct Case {
        const char* what;
        const char* second;  // the file the second writer writes
    } cases[] = {{"another file", "mondo.csv"}, {"the same file", "DBC2008.txt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform platform;
        platform.writeFile("DBC2008.txt", "Esegui|Exécuter");
        platform.writeFile("mondo.csv", "1;2;3");
        DataFilesRecord held;
        held.wrote("DBC2008.txt", VersionOf("Esegui|Exécuter"), "DBFranceseC2008.txt");
        held.wrote("mondo.csv", VersionOf("1;2;3"), "mondo.csv");
        ASSERT_TRUE(held.write(platform));

        RecordChanges changes(platform);
        const auto write = [&](const std::string& file, const std::string& bytes,
                               const std::string& source, const std::function<void()>& meanwhile) {
            return WriteRecordedAhead(changes, file, bytes, source, [&] {
                meanwhile();
                return platform.replaceFile(file, bytes);
            });
        };
        const std::string second = std::string(c.second) == "mondo.csv" ? "1;2;3;4" : "Esegui|Run";
        const std::string secondSource =
            std::string(c.second) == "mondo.csv" ? "mondo.csv" : "DBIngleseC2008.txt";
        EXPECT_EQ(write("DBC2008.txt", "Esegui|Lancer", "DBFranceseC2008.txt",
                        [&] {
                            EXPECT_EQ(write(c.second, second, secondSource, [] {}),
                                      RecordedWrite::Written);
                        }),
                  RecordedWrite::Written);

        const DataFilesRecord record = DataFilesRecord::Read();
        const auto holds = [&](const std::string& file, const std::string& bytes) {
            const std::vector<DataFilesRecord::Written>& versions = record.versions(file);
            return std::ranges::count_if(versions, [&](const auto& written) {
                       return written.version == VersionOf(bytes);
                   }) == 1;
        };
        EXPECT_TRUE(holds("DBC2008.txt", "Esegui|Lancer"));
        EXPECT_TRUE(holds(c.second, second));
        EXPECT_TRUE(holds("DBC2008.txt", platform.readFile("DBC2008.txt")));
        EXPECT_TRUE(holds("mondo.csv", platform.readFile("mondo.csv")));
        EXPECT_FALSE(holds("DBC2008.txt", "Esegui|Exécuter"));
        if (std::string(c.second) == "mondo.csv") {
            EXPECT_FALSE(holds("mondo.csv", "1;2;3"));
        }
    }
}

// A record that is there but cannot be read is not written over (its entries
// would be lost), nor is one changed without the lock: the change fails,
// and a lock refused is not asked for again.
TEST(DataFilesRecord, ARecordThatCannotBeReadIsNotWrittenOver) {
    const auto enterTheWorld = [](DataFilesRecord& record) {
        record.enter("mondo.csv", VersionOf("1;2;3"), "mondo.csv");
    };
    {
        ScriptedPlatform platform;
        const std::string large(100 * 1024, 'x');
        platform.writeFile(std::string(kDataFilesRecord), large);
        EXPECT_FALSE(RecordChanges(platform).change(enterTheWorld));
        EXPECT_TRUE(platform.readFile(std::string(kDataFilesRecord)) == large);
    }
    {
        ScriptedPlatform platform;
        platform.setLocksRefused(true);
        RecordChanges changes(platform);
        EXPECT_FALSE(changes.change(enterTheWorld));
        platform.setLocksRefused(false);
        EXPECT_FALSE(changes.change(enterTheWorld));
        EXPECT_EQ(platform.callsOf("lockFile").size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(platform.pathOf(std::string(kDataFilesRecord))));
    }
}

}  // namespace
}  // namespace merivane
