// "Print" with no printer writes a PDF file, and it replaces the chosen file
// as every save does: whole, or not at all with the old file kept, the
// failure told once. Each failing case prints in a child process, bounded in
// time: a file-size limit or a mount stays in the child, and a print that
// hangs on a pipe is killed and counted as a failure.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QString>
#include <QStringList>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/run_context.h"
#include "app/sequential_file.h"
#include "app/startup.h"
#include "application.h"
#include "qt/pdf_reading.h"
#include "qt/qt_printer.h"
#include "reports/report_output.h"
#include "reports/report_pair.h"
#include "support/child_process.h"
#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Far more than a print of the shipped dial takes; a print blocked on a pipe
// never ends.
constexpr auto kPrintTimeLimit = 20s;

// The bytes of the file the print must not spoil.
const std::string kOldFile = "%PDF-1.4 the drawing printed last week\n" + std::string(4000, '#');

// What a folder holds: each entry's kind, and a regular file's bytes or a
// link's target, so that a file spoilt, left beside or put in the place of a
// pipe shows.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::file_status status = entry.symlink_status();
        std::string what;
        if (fs::is_symlink(status)) {
            what = "link to " + fs::read_symlink(entry.path()).string();
        } else if (fs::is_regular_file(status)) {
            what = "file " + ReadFileBytes(entry.path().string()).value_or("(unreadable)");
        } else if (fs::is_directory(status)) {
            what = "folder";
        } else if (fs::is_fifo(status)) {
            what = "pipe";
        } else if (fs::is_socket(status)) {
            what = "socket";
        } else {
            what = "other";
        }
        contents[entry.path().filename().string()] = what;
    }
    return contents;
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A socket bound to a name in the folder, then closed: the name stays.
bool MakeSocket(const fs::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.string().size() >= sizeof address.sun_path) {
        return false;
    }
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return bound;
}

std::string Joined(const std::vector<MsgBoxCall>& boxes) {
    std::string text;
    for (const MsgBoxCall& box : boxes) {
        text += box.text + "\n";
    }
    return text;
}

// The shipped dial, drawn by "Esegui" on the shipped defaults, printed on a
// real printer that writes PDF files (there is no system printer).
class PrintToFile : public ::testing::Test {
protected:
    void SetUp() override {
        platform.usePrinter(pdfPrinter);
        platform.writeFile("Merivane.dat",
                           ReadFileBytes(std::string(MERIVANE_DATA_DIR) + "/Merivane.dat").value());
        Main(app);
        app.mdiForm1.cmdRun.click();
        ASSERT_GT(app.frmIX.daZoza1.lists().ListaLinee.size(), 1u);
        platform.forgetCalls();
        folder = platform.workingFolder() / "prints";
        fs::create_directory(folder);
    }

    // "Print" (the whole sheet) naming path, in a child process; the child
    // answers with the messages the print showed, a line each.
    ChildOutcome PrintInChild(const std::string& path, const std::function<void()>& before) {
        return RunInChild(
            [&] {
                before();
                platform.queueSaveFile(path);
                app.frmIX.daZoza1.cmdStampa_Click();
                return Joined(platform.msgBoxes());
            },
            kPrintTimeLimit);
    }

    ScriptedPlatform platform;
    QtPrinter pdfPrinter{platform, false};
    Application app{platform};
    fs::path folder;
};

TEST_F(PrintToFile, AFailedWriteKeepsWhatWasThereAndIsToldOnce) {
    struct Case {
        const char* what;
        // Makes what lies at the chosen path; gives the path the user names.
        std::function<fs::path(const fs::path& folder)> make;
        bool fileSizeLimit;
    };
    const Case cases[] = {
        {"a regular file, file-size limit 0",
         [](const fs::path& f) {
             WriteBytes(f / "dial.pdf", kOldFile);
             return f / "dial.pdf";
         },
         true},
        {"a link to a regular file, file-size limit 0",
         [](const fs::path& f) {
             WriteBytes(f / "real.pdf", kOldFile);
             fs::create_symlink(f / "real.pdf", f / "link.pdf");
             return f / "link.pdf";
         },
         true},
        // A pipe stands in for a device: opening it to write blocks.
        {"a pipe",
         [](const fs::path& f) {
             ::mkfifo((f / "pipe.pdf").c_str(), 0600);
             return f / "pipe.pdf";
         },
         false},
        {"a link to a pipe",
         [](const fs::path& f) {
             ::mkfifo((f / "pipe").c_str(), 0600);
             fs::create_symlink(f / "pipe", f / "pipe.pdf");
             return f / "pipe.pdf";
         },
         false},
        {"a link to a device",
         [](const fs::path& f) {
             fs::create_symlink("/dev/null", f / "null.pdf");
             return f / "null.pdf";
         },
         false},
        {"a folder",
         [](const fs::path& f) {
             fs::create_directory(f / "taken.pdf");
             WriteBytes(f / "taken.pdf" / "inside.txt", "kept");
             return f / "taken.pdf";
         },
         false},
        {"a socket",
         [](const fs::path& f) {
             EXPECT_TRUE(MakeSocket(f / "s.pdf"));
             return f / "s.pdf";
         },
         false},
        {"a missing folder", [](const fs::path& f) { return f / "missing" / "dial.pdf"; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directory(folder);
        const std::string path = c.make(folder).string();
        const auto before = FolderContents(folder);
        const auto started = std::chrono::steady_clock::now();
        const ChildOutcome outcome = PrintInChild(path, [&] {
            if (c.fileSizeLimit) {
                LimitFileSize(0);
            }
        });
        if (!outcome.answered) {
            ADD_FAILURE() << "no answer in "
                          << std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::steady_clock::now() - started)
                                 .count()
                          << " s: " << outcome.answer;
            continue;
        }
        EXPECT_EQ(outcome.answer, "Impossibile scrivere il file " + path + "\n");
        EXPECT_EQ(FolderContents(folder), before);
        if (fs::exists(folder / "taken.pdf")) {
            EXPECT_EQ(FolderContents(folder / "taken.pdf"),
                      (std::map<std::string, std::string>{{"inside.txt", "file kept"}}));
        }
    }
}

// Makes the child's mount namespace its own, so that a mount made in it is
// never seen outside and ends with the child. Empty when it worked, else
// why not.
std::string PrivateMounts() {
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            return std::string("no mount namespace: ") + std::strerror(errno);
        }
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string("mounts cannot be made private: ") + std::strerror(errno);
    }
    return {};
}

// Fills the disk the folder lies on: a file grows until the disk refuses.
void FillDisk(const fs::path& filler) {
    std::ofstream out(filler, std::ios::binary);
    const std::string block(512, 'f');
    while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
    }
}

TEST_F(PrintToFile, AFullDiskKeepsTheOldFileAndIsToldOnce) {
    const std::string path = (folder / "dial.pdf").string();
    const ChildOutcome outcome = RunInChild(
        [&]() -> std::string {
            if (const std::string why = PrivateMounts(); !why.empty()) {
                return "skip: " + why;
            }
            if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
                return std::string("skip: no tmpfs can be mounted: ") + std::strerror(errno);
            }
            WriteBytes(path, kOldFile);
            FillDisk(folder / "filler");
            const auto before = FolderContents(folder);
            platform.queueSaveFile(path);
            app.frmIX.daZoza1.cmdStampa_Click();
            return Joined(platform.msgBoxes()) +
                   (FolderContents(folder) == before ? "folder as it was" : "folder changed");
        },
        kPrintTimeLimit);
    ASSERT_TRUE(outcome.answered) << outcome.answer;
    if (outcome.answer.starts_with("skip: ")) {
        GTEST_SKIP() << outcome.answer.substr(6);
    }
    EXPECT_EQ(outcome.answer, "Impossibile scrivere il file " + path + "\nfolder as it was");
    // The mount ended with the child: nothing was written here either.
    EXPECT_TRUE(fs::is_empty(folder));
}

// The failure is told in the language the dictionary speaks, whether the
// plot window or a report printed.
TEST_F(PrintToFile, TheFailureIsToldInTheChosenLanguage) {
    struct Case {
        const char* dictionary;  // copied to the active dictionary; none: Italian
        const char* text;
    };
    const Case cases[] = {
        {nullptr, "Impossibile scrivere il file "},
        {"DBIngleseC2008.txt", "Cannot write the file "},
        {"DBFranceseC2008.txt", "Impossible d'écrire le fichier "},
    };
    const ReportWriter report = [](const RunContext&, ReportOutput& out) { out.Print({"Dati"}); };
    const std::string path = (folder / "taken.pdf").string();
    fs::create_directory(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::remove(platform.pathOf("DBC2008.txt"));
        if (c.dictionary != nullptr) {
            fs::copy_file(std::string(MERIVANE_DATA_DIR) + "/" + c.dictionary,
                          platform.pathOf("DBC2008.txt"));
        }
        app.dizionario.CaricaDizionario(Dizionario::kNomeAvvio);
        const std::size_t before = platform.msgBoxes().size();
        platform.queueSaveFile(path);
        app.frmIX.daZoza1.cmdStampa_Click();
        platform.queueSaveFile(path);
        RunPrinterTwin(app, TwinPolicy{}, report);
        const MsgBoxCall told{c.text + path, MsgButtons::Ok, MsgIcon::Exclamation, ""};
        EXPECT_THAT(std::vector<MsgBoxCall>(platform.msgBoxes().begin() + before,
                                            platform.msgBoxes().end()),
                    ::testing::ElementsAre(told, told));
    }
}

int PageCount(const std::string& pdfinfo) {
    const std::size_t at = pdfinfo.find("\nPages:");
    return at == std::string::npos ? -1 : std::stoi(pdfinfo.substr(at + 7));
}

// All well: the file named, or the file a link names, holds the PDF of the
// drawing, which a PDF reader opens: a page for the whole sheet, a page a
// chosen cell, each with its printed texts.
TEST_F(PrintToFile, TheReplacedFileIsAPdfOfTheDrawing) {
    struct Case {
        const char* what;
        const char* named;                   // the path the user names
        const char* replaced;                // the file that holds the PDF
        int cells;                           // page cells chosen; 0: the whole sheet
        std::vector<std::string> pageTexts;  // a text each page shows
    };
    const Case cases[] = {
        // The dial's data printed with it: the shipped latitude.
        {"the whole sheet over an old file", "dial.pdf", "dial.pdf", 0, {"45.74805"}},
        {"two cells through a link", "link.pdf", "real.pdf", 2, {"1", "2"}},
    };
    daZoza& plot = app.frmIX.daZoza1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directory(folder);
        WriteBytes(folder / c.replaced, kOldFile);
        if (std::string(c.named) != c.replaced) {
            fs::create_symlink(folder / c.replaced, folder / c.named);
        }
        for (int cell = 0; cell < c.cells; ++cell) {
            plot.xTrovaA4((cell + 0.5) * plot.PaginaL(), 0.5 * plot.PaginaH());
        }
        platform.queueSaveFile((folder / c.named).string());
        plot.cmdStampa_Click();
        if (c.cells > 0) {
            plot.optSelected.setValue(true);
            plot.cmdPOk_Click();
        }
        EXPECT_THAT(platform.msgBoxes(), ::testing::IsEmpty());
        const fs::path pdf = folder / c.replaced;
        EXPECT_EQ(fs::is_symlink(folder / c.named), std::string(c.named) != c.replaced);

        const PdfReading info = ReadWithPoppler("pdfinfo", {QString::fromStdString(pdf.string())});
        ASSERT_EQ(info.exitCode, 0) << info.output;
        EXPECT_EQ(info.output.find("Error"), std::string::npos) << info.output;
        EXPECT_EQ(PageCount(info.output), static_cast<int>(c.pageTexts.size())) << info.output;
        const PdfReading text =
            ReadWithPoppler("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
        ASSERT_EQ(text.exitCode, 0) << text.output;
        std::size_t from = 0;
        for (const std::string& expected : c.pageTexts) {
            const std::size_t pageEnd = text.output.find('\f', from);
            const std::string page = text.output.substr(from, pageEnd - from);
            EXPECT_NE(page.find(expected), std::string::npos) << page;
            from = pageEnd == std::string::npos ? text.output.size() : pageEnd + 1;
        }
        plot.Clear();
        app.mdiForm1.cmdRun.click();
    }
}

}  // namespace
}  // namespace merivane::testing
