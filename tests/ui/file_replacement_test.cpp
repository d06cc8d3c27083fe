// Replacing a file whole or not at all, and the one message of a failure.

#include "ui/file_replacement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

TEST(ReplaceFileWhole, WritesANewFileOrReplacesAnOldOneLeavingNothingBeside) {
    ScriptedPlatform platform;
    const fs::path folder = platform.workingFolder();
    ASSERT_TRUE(ReplaceFileWhole((folder / "new.txt").string(), "first"));
    EXPECT_EQ(platform.readFile("new.txt"), "first");

    platform.writeFile("old.txt", std::string(5000, 'x'));
    fs::permissions(folder / "old.txt", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(ReplaceFileWhole((folder / "old.txt").string(), "short"));
    EXPECT_EQ(platform.readFile("old.txt"), "short");
    EXPECT_EQ(fs::status(folder / "old.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_TRUE(ReplaceFileWhole((folder / "empty.txt").string(), ""));
    EXPECT_TRUE(fs::is_regular_file(folder / "empty.txt"));
    EXPECT_THAT(Entries(folder),
                UnorderedElementsAreArray({"home", "new.txt", "old.txt", "empty.txt"}));
}

TEST(ReplaceFileWhole, AFileThatCannotBeWrittenIsLeftAsItWas) {
    ScriptedPlatform platform;
    const fs::path folder = platform.workingFolder();
    fs::create_directory(folder / "taken");
    platform.writeFile("taken/inside.txt", "kept");
    const std::vector<std::string> before = Entries(folder);

    EXPECT_FALSE(ReplaceFileWhole((folder / "taken").string(), "bytes"));  // a folder
    EXPECT_FALSE(ReplaceFileWhole((folder / "missing" / "x.txt").string(), "bytes"));
    EXPECT_FALSE(ReplaceFileWhole("", "bytes"));
    EXPECT_THAT(Entries(folder), UnorderedElementsAreArray(before));
    EXPECT_EQ(platform.readFile("taken/inside.txt"), "kept");
}

TEST(ReplaceFileWhole, ALinkKeepsPointingAtTheReplacedFile) {
    ScriptedPlatform platform;
    const fs::path folder = platform.workingFolder();
    platform.writeFile("real.dat", "old");
    fs::create_symlink(folder / "real.dat", folder / "link.dat");
    ASSERT_TRUE(ReplaceFileWhole((folder / "link.dat").string(), "new"));
    EXPECT_TRUE(fs::is_symlink(folder / "link.dat"));
    EXPECT_EQ(platform.readFile("real.dat"), "new");
}

// Only a regular file (or a link to one) is replaced: a device, a pipe or a
// socket is refused and left as it was, with the one message of a failed
// write. A pipe made in the test's folder stands in for a device.
TEST(ReplaceFileWhole, APathThatIsNotARegularFileIsRefusedAndLeftAsItWas) {
    ScriptedPlatform platform;
    const fs::path folder = platform.workingFolder();
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    fs::create_symlink(folder / "pipe", folder / "link");
    const std::vector<std::string> before = Entries(folder);
    for (const char* name : {"pipe", "link"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(WriteFileOrReport(platform, (folder / name).string(), "bytes", Translator()));
        EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
    }
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_THAT(Entries(folder), UnorderedElementsAreArray(before));
    EXPECT_THAT(platform.msgBoxes(),
                ElementsAre(MsgBoxCall{"Impossibile scrivere il file " + (folder / "pipe").string(),
                                       MsgButtons::Ok, MsgIcon::Exclamation, ""},
                            MsgBoxCall{"Impossibile scrivere il file " + (folder / "link").string(),
                                       MsgButtons::Ok, MsgIcon::Exclamation, ""}));
}

// A content writer hands the file over a chunk at a time. The old file is
// replaced only when the writer finished: one that gives up or throws after
// some chunks leaves it as it was, and nothing beside it.
TEST(ReplaceFileWhole, ContentWrittenInChunksReplacesTheFileOnlyWhenItFinished) {
    struct Case {
        const char* name;
        int chunksBeforeTheEnd;  // the chunks written before the writer ends
        enum class End { Finished, GivesUp, Throws } end;
    };
    const Case cases[] = {
        {"finished", 3, Case::End::Finished},
        {"gives up", 2, Case::End::GivesUp},
        {"throws", 2, Case::End::Throws},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlatform platform;
        const fs::path folder = platform.workingFolder();
        platform.writeFile("file.dat", "old");
        const std::vector<std::string> before = Entries(folder);
        const FileContent content = [&c](const ChunkSink& sink) {
            for (int i = 0; i < c.chunksBeforeTheEnd; ++i) {
                if (!sink(std::string(70000, static_cast<char>('a' + i)))) {
                    return false;
                }
            }
            if (c.end == Case::End::Throws) {
                throw RunTimeError(RunTimeErrorKind::Overflow);
            }
            return c.end == Case::End::Finished;
        };
        bool replaced = false;
        bool thrown = false;
        try {
            replaced = ReplaceFileWhole((folder / "file.dat").string(), content);
        } catch (const RunTimeError&) {
            thrown = true;
        }
        EXPECT_EQ(thrown, c.end == Case::End::Throws);
        EXPECT_EQ(replaced, c.end == Case::End::Finished);
        EXPECT_EQ(platform.readFile("file.dat"),
                  c.end == Case::End::Finished
                      ? std::string(70000, 'a') + std::string(70000, 'b') + std::string(70000, 'c')
                      : "old");
        EXPECT_THAT(Entries(folder), UnorderedElementsAreArray(before));
    }
}

// Told once, with the file's name, in the language the translator speaks.
TEST(WriteFileOrReport, AFailedWriteIsShownOnceWithTheFilesName) {
    ScriptedPlatform platform;
    const Translator english = [](const std::string& text) {
        return text == "Impossibile scrivere il file" ? "Cannot write the file" : text;
    };
    platform.writeFile("a.txt", "old");
    EXPECT_TRUE(WriteFileOrReport(platform, "a.txt", "new", english));
    EXPECT_EQ(platform.readFile("a.txt"), "new");
    EXPECT_TRUE(platform.msgBoxes().empty());

    platform.setWritesFail(true);
    EXPECT_FALSE(WriteFileOrReport(platform, "a.txt", "newer", english));
    EXPECT_EQ(platform.readFile("a.txt"), "new");
    EXPECT_THAT(platform.msgBoxes(),
                ElementsAre(MsgBoxCall{"Cannot write the file a.txt", MsgButtons::Ok,
                                       MsgIcon::Exclamation, ""}));
}

}  // namespace
}  // namespace merivane::testing
