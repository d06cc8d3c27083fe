// Reading a file whole only when it is a regular file of a sane size, and
// the one message of a file that cannot be read.

#include "ui/file_reading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using ::testing::ElementsAre;

// Writes the file; gives its path.
fs::path Written(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(ReadRegularFile, ReadsARegularFileWholeAndNothingElse) {
    struct Case {
        const char* what;
        // Makes the name in the folder; gives it.
        std::function<fs::path(const fs::path& folder)> make;
        std::uintmax_t largest;
        ReadOutcome outcome;
        std::string bytes;
    };
    const std::string text = "\"LAT\",\"45\"\r\n\0after a zero"s;
    const Case cases[] = {
        {"a regular file", [&](const fs::path& f) { return Written(f / "a.dat", text); },
         kLargestReadFile, ReadOutcome::Read, text},
        {"an empty file", [](const fs::path& f) { return Written(f / "empty.dat", ""); },
         kLargestReadFile, ReadOutcome::Read, ""},
        {"a link to a regular file",
         [](const fs::path& f) {
             fs::create_symlink(Written(f / "real.dat", "real"), f / "link.dat");
             return f / "link.dat";
         },
         kLargestReadFile, ReadOutcome::Read, "real"},
        {"a file of the largest size",
         [](const fs::path& f) { return Written(f / "ten.dat", "0123456789"); }, 10,
         ReadOutcome::Read, "0123456789"},
        {"a file one byte larger",
         [](const fs::path& f) { return Written(f / "eleven.dat", "0123456789A"); }, 10,
         ReadOutcome::Unreadable, ""},
        // Sparse: no disk is used for it.
        {"a file over 64 MB",
         [](const fs::path& f) {
             fs::resize_file(Written(f / "huge.dat", ""), kLargestReadFile + 1);
             return f / "huge.dat";
         },
         kLargestReadFile, ReadOutcome::Unreadable, ""},
        {"no such file", [](const fs::path& f) { return f / "missing.dat"; }, kLargestReadFile,
         ReadOutcome::Missing, ""},
        {"a link to no file",
         [](const fs::path& f) {
             fs::create_symlink(f / "gone.dat", f / "dangling.dat");
             return f / "dangling.dat";
         },
         kLargestReadFile, ReadOutcome::Missing, ""},
        {"a folder",
         [](const fs::path& f) {
             fs::create_directory(f / "folder.dat");
             return f / "folder.dat";
         },
         kLargestReadFile, ReadOutcome::Unreadable, ""},
        // Opened, a pipe would block until a writer came.
        {"a pipe",
         [](const fs::path& f) {
             ::mkfifo((f / "pipe.dat").c_str(), 0600);
             return f / "pipe.dat";
         },
         kLargestReadFile, ReadOutcome::Unreadable, ""},
        // Read, the device would never end.
        {"a link to a zero device",
         [](const fs::path& f) {
             fs::create_symlink("/dev/zero", f / "zero.dat");
             return f / "zero.dat";
         },
         kLargestReadFile, ReadOutcome::Unreadable, ""},
    };
    ScriptedPlatform platform;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = c.make(platform.workingFolder());
        const FileRead content = ReadRegularFile(path.string(), c.largest);
        EXPECT_EQ(content.outcome, c.outcome);
        EXPECT_EQ(content.bytes, c.bytes);
    }
}

// Read a piece at a time, a file comes whole in pieces of at most the
// piece's size, then nothing more.
TEST(RegularFileInput, GivesTheFileInPiecesThatJoinToIt) {
    ScriptedPlatform platform;
    std::string text;
    for (int k = 0; text.size() < 2 * kReadPieceBytes + kReadPieceBytes / 2; ++k) {
        text += std::to_string(k) + ";";
    }
    RegularFileInput input(Written(platform.workingFolder() / "big.dat", text).string());
    ASSERT_EQ(input.outcome(), ReadOutcome::Read);
    EXPECT_EQ(input.size(), text.size());
    std::string joined;
    int pieces = 0;
    for (std::string_view piece = input.next(); !piece.empty(); piece = input.next(), ++pieces) {
        EXPECT_LE(piece.size(), kReadPieceBytes);
        joined += piece;
    }
    EXPECT_EQ(pieces, 3);
    EXPECT_EQ(joined, text);
    EXPECT_EQ(input.outcome(), ReadOutcome::Read);
}

// A file that grows past the bound after it was opened is refused once its
// reading passes the bound.
TEST(RegularFileInput, AFileThatGrowsPastTheBoundWhileReadIsUnreadable) {
    ScriptedPlatform platform;
    const fs::path path = Written(platform.workingFolder() / "growing.dat", "0123456789");
    RegularFileInput input(path.string(), 10);
    ASSERT_EQ(input.outcome(), ReadOutcome::Read);
    std::ofstream(path, std::ios::binary | std::ios::app) << "ABCDE";
    EXPECT_TRUE(input.next().empty());
    EXPECT_EQ(input.outcome(), ReadOutcome::Unreadable);
    EXPECT_TRUE(input.next().empty());
}

TEST(ReportCannotRead, TellsTheFilesNameOnceInTheUsersLanguage) {
    ScriptedPlatform platform;
    ReportCannotRead(platform, "Merivane.dat", Translator());
    ReportCannotRead(platform, "mondo.csv", [](const std::string& text) {
        return text == "Impossibile leggere il file" ? "Cannot read the file" : text;
    });
    EXPECT_THAT(platform.msgBoxes(),
                ElementsAre(MsgBoxCall{"Impossibile leggere il file Merivane.dat", MsgButtons::Ok,
                                       MsgIcon::Exclamation, ""},
                            MsgBoxCall{"Cannot read the file mondo.csv", MsgButtons::Ok,
                                       MsgIcon::Exclamation, ""}));
}

}  // namespace
}  // namespace merivane::testing
