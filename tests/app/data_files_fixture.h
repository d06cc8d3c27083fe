#pragma once
// The data files of the tests of the working folder: this build's, an
// earlier build's, a later build's, and starts made as the program makes
// them.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "app/data_files.h"
#include "app/data_files_record.h"
#include "app/sequential_file.h"
#include "app/services.h"
#include "app/startup.h"
#include "application.h"
#include "runtime/windows1252.h"
#include "support/scripted_platform.h"

namespace merivane::testing {

// This build's file of data/.
inline std::string Shipped(const std::string& name) {
    return ReadFileBytes(std::string(MERIVANE_DATA_DIR) + "/" + name).value_or("");
}

// A file as the build before the southern notice was renamed shipped it:
// the French and English dictionaries, byte for byte from the repository's
// history.
inline std::string EarlierBuilds(const std::string& name) {
    const std::optional<std::string> bytes =
        ReadFileBytes(std::string(MERIVANE_FIXTURES_DIR) + "/earlier_build/" + name);
    EXPECT_TRUE(bytes) << name;
    return bytes.value_or("");
}

// The bytes with the first `from` changed into `to` (UTF-8 texts, the file
// in Windows-1252), as a user edits a file.
inline std::string Edited(std::string bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(Utf8ToWindows1252(from));
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos
               ? bytes
               : bytes.replace(at, Utf8ToWindows1252(from).size(), Utf8ToWindows1252(to));
}

// The messages shown, a line each.
inline std::string Shown(const ScriptedPlatform& platform) {
    std::string shown;
    for (const MsgBoxCall& box : platform.msgBoxes()) {
        shown += box.text + "\n";
    }
    return shown;
}

// A start as the program makes it: the working folder's data files brought
// up to the build in programFolder, the windows loaded, then a failed copy
// and the files kept as the user changed them told in the language of the
// dictionary just loaded.
inline void Start(ScriptedPlatform& platform, Application& app, const std::string& programFolder) {
    const DataFilesUpdate update = UpdateDataFiles(platform, programFolder);
    Main(app);
    ReportFailedDataCopies(platform, update, TranslatorOf(app));
    ReportKeptDataFiles(platform, update.kept, programFolder, app.dizionario);
}

inline std::string StartFrom(ScriptedPlatform& platform, const std::string& programFolder) {
    Application app(platform);
    Start(platform, app, programFolder);
    return Shown(platform);
}

// A program folder `folder` of a build later than this one: each dictionary
// with a text more (`italian`, translated as `french` and `english`), the
// world outline with a ring more. No earlier build shipped these versions,
// nor this one.
inline std::string LaterBuild(ScriptedPlatform& platform, const std::string& folder,
                              const std::string& italian, const std::string& french,
                              const std::string& english) {
    std::filesystem::create_directory(platform.pathOf(folder));
    const std::pair<const char*, std::string> files[] = {
        {"Merivane.dat", Shipped("Merivane.dat")},
        {"DBFranceseC2008.txt", Edited(Shipped("DBFranceseC2008.txt"), "Lingua|Langue",
                                       "Lingua|Langue\r\n" + italian + "|" + french)},
        {"DBIngleseC2008.txt", Edited(Shipped("DBIngleseC2008.txt"), "Lingua|Language",
                                      "Lingua|Language\r\n" + italian + "|" + english)},
        {"mondo.csv", Shipped("mondo.csv") + italian + "1;0.0000;0.0000\r\n"},
    };
    for (const auto& [name, bytes] : files) {
        platform.writeFile(folder + "/" + name, bytes);
    }
    return platform.pathOf(folder).string();
}

// The build after this one, in "next".
inline std::string NextBuild(ScriptedPlatform& platform) {
    return LaterBuild(platform, "next", "Nuovo", "Nouveau", "New");
}

inline std::string NextBuilds(ScriptedPlatform& platform, const std::string& name) {
    return platform.readFile("next/" + name);
}

// The bytes this process has read from files so far (Linux).
inline std::uint64_t BytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    for (std::string field; io >> field;) {
        std::uint64_t count = 0;
        io >> count;
        if (field == "rchar:") {
            return count;
        }
    }
    return 0;
}

// What a start reads of the working folder beside the record (bytes), give
// or take the reading of the count itself (about a hundred bytes).
inline std::uint64_t ReadByAStart(ScriptedPlatform& platform, const std::string& programFolder,
                                  DataFilesUpdate& update) {
    const std::uint64_t before = BytesReadSoFar();
    update = UpdateDataFiles(platform, programFolder);
    const std::uint64_t read = BytesReadSoFar() - before;
    const std::uintmax_t record =
        std::filesystem::file_size(platform.pathOf(std::string(kDataFilesRecord)));
    return read > record ? read - record : 0;
}

// What may stand in the place of the record or of its lock: things that no
// write replaces and no one may read as a file, a file no user but root may
// read, and a file of 512 MiB, larger than any the program writes there.
enum class Obstacle { Folder, Pipe, LinkToADevice, LinkToNothing, Unreadable, Huge };

// Puts the obstacle in the place of the working folder's file name; an
// unreadable one holds `held`. The device is one whose reading never ends.
// The huge file holds zeros after `held`, and no room on the disk (sparse).
inline void PutInThePlaceOf(const ScriptedPlatform& platform, const std::string& name,
                            Obstacle obstacle, const std::string& held = "") {
    const std::filesystem::path path = platform.pathOf(name);
    switch (obstacle) {
        case Obstacle::Folder:
            std::filesystem::create_directory(path);
            break;
        case Obstacle::Pipe:
            ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
            break;
        case Obstacle::LinkToADevice:
            std::filesystem::create_symlink("/dev/zero", path);
            break;
        case Obstacle::LinkToNothing:
            std::filesystem::create_symlink(name + ".nowhere", path);
            break;
        case Obstacle::Unreadable:
            platform.writeFile(name, held);
            std::filesystem::permissions(path, std::filesystem::perms::none);
            break;
        case Obstacle::Huge:
            platform.writeFile(name, held);
            std::filesystem::resize_file(path, std::uintmax_t{512} * 1024 * 1024);
            break;
    }
}

}  // namespace merivane::testing
