// Every file the program reads (a document, the defaults, a dictionary, the
// world outline) is read only when it is a regular file of a sane size: a
// name that has become a pipe or a link to a device is answered at once,
// told once, and leaves the program and the file as they were. Each read runs bounded in
// time: a read blocked on a pipe is set free and the case fails.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "application.h"
#include "document_state.h"
#include "support/bounded_run.h"
#include "support/scripted_platform.h"
#include "ui/file_reading.h"

namespace merivane::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Far more than any of these reads takes.
constexpr auto kTimeLimit = 5s;

// What takes the file's name: a pipe, a link to a device that never ends,
// or a file larger than any the program reads (sparse: no disk is used).
enum class Made { Pipe, LinkToZeroDevice, OverTheBound };
enum class When { BeforeStartUp, AfterStartUp };

std::vector<std::string> TextsFrom(const std::vector<MsgBoxCall>& boxes, std::size_t first) {
    std::vector<std::string> texts;
    for (std::size_t i = first; i < boxes.size(); ++i) {
        texts.push_back(boxes[i].text);
    }
    return texts;
}

// The working folder's entries and what each is: the pipe or link made
// must stay, and no file may come or go.
std::vector<std::string> FolderEntries(const fs::path& folder) {
    std::vector<std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        std::string kind = "other";
        if (fs::is_fifo(status)) {
            kind = "pipe";
        } else if (fs::is_symlink(status)) {
            kind = "link to " + fs::read_symlink(entry.path()).string();
        } else if (fs::is_regular_file(status)) {
            kind = "file of " + std::to_string(fs::file_size(entry.path())) + " bytes";
        } else if (fs::is_directory(status)) {
            kind = "folder";
        }
        entries.push_back(entry.path().filename().string() + ": " + kind);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

TEST(UnreadableFiles, AreAnsweredAtOnceToldOnceAndChangeNothing) {
    struct Case {
        const char* what;
        const char* file;  // in the working folder
        Made made;
        When when;
        std::function<void(Application&, ScriptedPlatform&)> action;
        std::vector<std::string> told;
    };
    const auto startUp = [](Session& app, ScriptedPlatform&) { Main(app); };
    const auto openDocument = [](Session& app, ScriptedPlatform& platform) {
        platform.queueOpenFile(platform.pathOf("dial.mvd").string());
        app.mdiForm1.mnuApri.click();
    };
    const auto saveDefaults = [](Session& app, ScriptedPlatform&) { app.mdiForm1.cmdSave.click(); };
    const Case cases[] = {
        {"Apri documento of a pipe",
         "dial.mvd",
         Made::Pipe,
         When::AfterStartUp,
         openDocument,
         {"File non riconosciuto!"}},
        {"Apri documento of a link to a zero device",
         "dial.mvd",
         Made::LinkToZeroDevice,
         When::AfterStartUp,
         openDocument,
         {"File non riconosciuto!"}},
        {"a start-up whose defaults file is a pipe",
         "Merivane.dat",
         Made::Pipe,
         When::BeforeStartUp,
         startUp,
         {"Impossibile leggere il file Merivane.dat"}},
        {"a start-up whose dictionary is a pipe",
         "DBC2008.txt",
         Made::Pipe,
         When::BeforeStartUp,
         startUp,
         {"Impossibile leggere il file DBC2008.txt"}},
        {"Salva defaults when the defaults file became a pipe",
         "Merivane.dat",
         Made::Pipe,
         When::AfterStartUp,
         saveDefaults,
         {"Impossibile scrivere il file Merivane.dat"}},
        {"Salva defaults when the defaults file became a link to a zero device",
         "Merivane.dat",
         Made::LinkToZeroDevice,
         When::AfterStartUp,
         saveDefaults,
         {"Impossibile scrivere il file Merivane.dat"}},
        // Its pairs could not be kept: nothing is written.
        {"Salva defaults when the defaults file is over the bound",
         "Merivane.dat",
         Made::OverTheBound,
         When::AfterStartUp,
         saveDefaults,
         {"Impossibile scrivere il file Merivane.dat"}},
        {"Load.. when the world outline is a pipe",
         "mondo.csv",
         Made::Pipe,
         When::AfterStartUp,
         [](Session& app, ScriptedPlatform&) { app.mdiForm1.cmdStati.click(); },
         {"Impossibile leggere il file mondo.csv"}},
        {"Inglese when its dictionary is a pipe",
         "DBIngleseC2008.txt",
         Made::Pipe,
         When::AfterStartUp,
         [](Session& app, ScriptedPlatform&) { app.mdiForm1.mnuInglese.click(); },
         {"Impossibile leggere il file DBIngleseC2008.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPlatform platform;
        // What the main window holds without the file: after a start-up,
        // or after a start-up that found no such file.
        Application reference(platform);
        Main(reference);
        Application app(platform);
        if (c.when == When::AfterStartUp) {
            Main(app);
        }
        const fs::path path = platform.pathOf(c.file);
        if (c.made == Made::Pipe) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else if (c.made == Made::LinkToZeroDevice) {
            fs::create_symlink("/dev/zero", path);
        } else {
            platform.writeFile(c.file, "");
            fs::resize_file(path, kLargestReadFile + 1);
        }
        const std::vector<std::string> files = FolderEntries(platform.workingFolder());
        const std::vector<std::string> before =
            DocumentState(c.when == When::AfterStartUp ? app.mdiForm1 : reference.mdiForm1);
        const std::size_t toldBefore = platform.msgBoxes().size();

        EXPECT_TRUE(EndsInTime([&] { c.action(app, platform); }, path, kTimeLimit));

        EXPECT_EQ(TextsFrom(platform.msgBoxes(), toldBefore), c.told);
        EXPECT_EQ(DocumentState(app.mdiForm1), before);
        EXPECT_EQ(FolderEntries(platform.workingFolder()), files);
    }
}

}  // namespace
}  // namespace merivane::testing
