// The data files' record on a real disk, through the program's own
// platform: what stands in the record's place stops the copies, what stands
// in its lock's place is not waited for, a lock left by a killed program
// holds no start back, a lock held is waited for and one held long by a
// program that runs is never taken, a lock whose holder's process is not
// looked at is taken by its age, and two programs writing the record at
// once keep each other's entries.

#include <gtest/gtest.h>

#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QLockFile>
#include <QString>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/data_files.h"
#include "app/data_files_fixture.h"
#include "app/data_files_record.h"
#include "app/language_menu.h"
#include "qt/qt_platform.h"
#include "support/child_process.h"
#include "support/scripted_platform.h"
#include "support/temporary_folder.h"
#include "ui/form.h"
#include "ui/menu_item.h"

namespace merivane::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;

// The program's platform, its message boxes answered at once and kept, and
// the bytes read while taking the lock counted: the files and the lock are
// the machine's.
class QuietQtPlatform : public QtPlatform {
public:
    MsgResult msgBox(const std::string& text, MsgButtons, MsgIcon, const std::string&) override {
        shown.push_back(text);
        return MsgResult::Ok;
    }
    LockOutcome lockFile(const std::string& path) override {
        const std::uint64_t before = BytesReadSoFar();
        LockOutcome lock = QtPlatform::lockFile(path);
        readForTheLock += BytesReadSoFar() - before;
        return lock;
    }
    std::vector<std::string> shown;
    std::uint64_t readForTheLock = 0;
};

// More than a lock file holds (bytes): a process number, a program name, a
// host name and two ids, a line each.
constexpr std::uint64_t kALocksSize = 4096;

// Leaves the record's lock as a program killed while it held it leaves it:
// a lock file naming a process of this host that no longer runs.
void LeaveTheLockOfAKilledProgram(QtPlatform& platform) {
    RunInChild(
        [&platform]() -> std::string {
            const auto lock = platform.lockFile(std::string(kDataFilesRecord));
            ::kill(::getpid(), SIGKILL);
            return lock.held ? "locked" : "no lock";
        },
        seconds(10));
}

// For a child: the user nobody when the test runs as root, so that a file
// of mode 0000 stops it as it stops every user but root. It may still read
// its own count of bytes read, which a change of user hides.
bool AsAUser() {
    return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 &&
                                ::setuid(65534) == 0 && ::prctl(PR_SET_DUMPABLE, 1) == 0);
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : " ") + name;
    }
    return joined;
}

// The names the start could not copy, as a child gives them.
std::string FirstStart(QtPlatform& platform) {
    return Joined(UpdateDataFiles(platform, MERIVANE_DATA_DIR).failed);
}

// A first start, by a user other than root, in a real folder where the
// record's name is taken by what no write replaces or no user may read: no
// data file but the defaults is copied, the record is named with them, and
// what stood there stays.
TEST(DataFilesRecordOnDisk, WhatStandsInTheRecordsPlaceStopsTheCopies) {
    const std::string earlierRecord =
        "Merivane: the data files it wrote in this folder\n"
        "wrote\tmondo.csv\t2849776\t21ed8e4d2e8db065\t1765755480223456789\tmondo.csv\n";
    for (const Obstacle obstacle :
         {Obstacle::Folder, Obstacle::Pipe, Obstacle::LinkToADevice, Obstacle::Unreadable}) {
        SCOPED_TRACE(static_cast<int>(obstacle));
        ScriptedPlatform folder;
        fs::permissions(folder.workingFolder(), fs::perms::all);
        PutInThePlaceOf(folder, std::string(kDataFilesRecord), obstacle, earlierRecord);
        QuietQtPlatform platform;
        const ChildOutcome start = RunInChild(
            [&platform] { return AsAUser() ? FirstStart(platform) : "not another user"; },
            seconds(60));
        ASSERT_TRUE(start.answered);
        EXPECT_EQ(start.answer, "DBFranceseC2008.txt DBIngleseC2008.txt mondo.csv Merivane.files");
        EXPECT_TRUE(fs::exists("Merivane.dat"));
        for (const char* name : {"DBFranceseC2008.txt", "DBIngleseC2008.txt", "mondo.csv"}) {
            EXPECT_FALSE(fs::exists(name)) << name;
        }
        const std::string record(kDataFilesRecord);
        if (obstacle == Obstacle::Unreadable) {
            fs::permissions(record, fs::perms::owner_read);
            EXPECT_EQ(folder.readFile(record), earlierRecord);
        } else {
            EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(record)));
        }
    }
}

// The English of "Lingua", chosen in a run of this build.
std::string ChooseEnglish(QtPlatform& platform) {
    Form form("frmLang", "Merivane");
    MenuItem mnuLang(form, "mnuLang");
    mnuInglese_Click(platform, mnuLang, MERIVANE_DATA_DIR, Translator());
    return mnuLang.enabled() ? "not switched" : "";
}

// The working folder's files, by name; "" for one that is missing.
std::vector<std::string> FilesIn(const ScriptedPlatform& folder) {
    std::vector<std::string> files;
    for (const std::string_view name : kShippedDataFiles) {
        const fs::path path = folder.pathOf(std::string(name));
        files.push_back(fs::exists(path) ? folder.readFile(std::string(name)) : "");
    }
    return files;
}

// A start, an update of a folder this build filled and "Lingua", by a user
// other than root, where the name of the record's lock is taken by what no
// program of ours leaves there, or where a killed program's lock stands and
// the name taken to remove it (the lock's and ".rmlock") is: they end at
// once, reading no more than a lock holds and waiting for nothing, as where
// the record cannot be written. No data file is written, the record is
// named once, and what stood there stays. (A pipe or a device read would
// hang, a folder or a link was waited for 5 s, a huge file read whole at
// each look: each runs in a child, bounded in time.)
TEST(DataFilesRecordOnDisk, WhatStandsInTheLocksPlaceIsNotWaitedFor) {
    struct Act {
        const char* what;
        bool inAFolderThisBuildFilled;
        std::string (*act)(QtPlatform&, const std::string& next);
        // What the child gives: the files the start could not copy, or
        // whether "Lingua" switched; then what was shown.
        const char* answer;
    } acts[] = {
        {"a first start", false,
         [](QtPlatform& platform, const std::string&) { return FirstStart(platform); },
         "DBFranceseC2008.txt DBIngleseC2008.txt mondo.csv Merivane.files|"},
        {"an update", true,
         [](QtPlatform& platform, const std::string& next) {
             return Joined(UpdateDataFiles(platform, next).failed);
         },
         "DBFranceseC2008.txt DBIngleseC2008.txt mondo.csv Merivane.files|"},
        {"\"Lingua\"", true,
         [](QtPlatform& platform, const std::string&) { return ChooseEnglish(platform); },
         "not switched|Impossibile scrivere il file Merivane.files"},
    };
    const struct {
        const char* what;
        // At the lock's name; none: the lock of a killed program.
        std::optional<Obstacle> atTheLock;
        // At the name taken to remove a killed program's lock.
        std::optional<Obstacle> atItsRemoval;
    } kInItsPlace[] = {
        {"a pipe", Obstacle::Pipe, std::nullopt},
        {"a link to /dev/zero", Obstacle::LinkToADevice, std::nullopt},
        {"a folder", Obstacle::Folder, std::nullopt},
        {"a link to nothing", Obstacle::LinkToNothing, std::nullopt},
        {"a file of mode 0000", Obstacle::Unreadable, std::nullopt},
        {"a sparse file of 512 MiB", Obstacle::Huge, std::nullopt},
        {"a killed program's lock, .rmlock a pipe", std::nullopt, Obstacle::Pipe},
        {"a killed program's lock, .rmlock a link to /dev/zero", std::nullopt,
         Obstacle::LinkToADevice},
    };
    const std::string lock = std::string(kDataFilesRecord) + ".lock";
    const std::string removal = lock + ".rmlock";
    for (const Act& act : acts) {
        for (const auto& place : kInItsPlace) {
            SCOPED_TRACE(std::string(act.what) + ", " + place.what);
            ScriptedPlatform folder;
            fs::permissions(folder.workingFolder(), fs::perms::all);
            QuietQtPlatform platform;
            if (act.inAFolderThisBuildFilled) {
                ASSERT_EQ(FirstStart(platform), "");
            }
            const std::string next = NextBuild(folder);
            if (place.atTheLock) {
                PutInThePlaceOf(folder, lock, *place.atTheLock);
            } else {
                LeaveTheLockOfAKilledProgram(platform);
            }
            if (place.atItsRemoval) {
                PutInThePlaceOf(folder, removal, *place.atItsRemoval);
            }
            const fs::file_type stood = fs::symlink_status(lock).type();
            const fs::file_type removalStood = fs::symlink_status(removal).type();
            const std::vector<std::string> before = FilesIn(folder);

            const auto started = std::chrono::steady_clock::now();
            const ChildOutcome outcome = RunInChild(
                [&] {
                    if (!AsAUser()) {
                        return std::string("not another user");
                    }
                    std::string answer = act.act(platform, next);
                    answer += "|" + Joined(platform.shown);
                    if (platform.readForTheLock > kALocksSize) {
                        answer += "|read " + std::to_string(platform.readForTheLock) +
                                  " bytes for the lock";
                    }
                    return answer;
                },
                seconds(10));
            const auto took = std::chrono::steady_clock::now() - started;

            EXPECT_TRUE(outcome.answered) << "still running after 10 s";
            EXPECT_LT(took, seconds(1));
            EXPECT_EQ(outcome.answer, act.answer);
            std::vector<std::string> after = FilesIn(folder);
            if (!act.inAFolderThisBuildFilled) {
                after.front() = before.front();  // the defaults, the user's at once
            }
            EXPECT_TRUE(after == before) << "a data file was written";
            EXPECT_EQ(fs::symlink_status(lock).type(), stood);
            EXPECT_EQ(fs::symlink_status(removal).type(), removalStood);
        }
    }
}

// A program killed while it held the record's lock leaves its lock file: the
// next start takes it over at once and writes the record.
TEST(DataFilesRecordOnDisk, ALockLeftByAKilledProgramHoldsNoStartBack) {
    ScriptedPlatform folder;
    QuietQtPlatform platform;
    LeaveTheLockOfAKilledProgram(platform);
    ASSERT_TRUE(fs::exists(std::string(kDataFilesRecord) + ".lock"));

    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(FirstStart(platform), "");
    EXPECT_LT(std::chrono::steady_clock::now() - before, seconds(3));
    EXPECT_NE(DataFilesRecord::Read().written("mondo.csv"), nullptr);
    EXPECT_FALSE(fs::exists(std::string(kDataFilesRecord) + ".lock"));
}

// Another program that holds the lock is waited for.
TEST(DataFilesRecordOnDisk, ALockHeldIsWaitedFor) {
    ScriptedPlatform folder;
    QuietQtPlatform platform;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    RunningChild holder = StartChild([&platform, &ready]() -> std::string {
        const auto lock = platform.lockFile(std::string(kDataFilesRecord));
        const char held = lock.held ? 'y' : 'n';
        if (::write(ready[1], &held, 1) != 1) {
            return "not told";
        }
        std::this_thread::sleep_for(milliseconds(800));
        return "";
    });
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(held, 'y');

    const auto before = std::chrono::steady_clock::now();
    EXPECT_NE(platform.lockFile(std::string(kDataFilesRecord)).held, nullptr);
    EXPECT_GT(std::chrono::steady_clock::now() - before, milliseconds(300));
    EXPECT_TRUE(holder.wait(seconds(10)).answered);
}

// Makes the held lock at path one that its holder has held for a minute, on
// a file system that keeps no lock of the system's on it between programs
// (QLockFile takes one on its file where it can): what the file says of its
// holder alone keeps others out.
void HeldAMinuteWithNoSystemLock(const fs::path& path) {
    for (const fs::directory_entry& open : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (fs::read_symlink(open.path(), error) == path) {
            ::flock(std::stoi(open.path().filename()), LOCK_UN);
        }
    }
    fs::last_write_time(path, fs::last_write_time(path) - std::chrono::minutes(1));
}

// Another program that has held the lock for a minute and still runs: a
// first start waits its one wait for it and does not take it, writes no
// file the record would take, and tells once, naming the record, that
// another running copy holds the working folder and that the files come at
// the next start; "Lingua" meanwhile says why it could not write the
// record. The lock stays the holder's, and the holder's release removes it.
TEST(DataFilesRecordOnDisk, ALockHeldLongByAProgramThatRunsIsNeverTaken) {
    ScriptedPlatform folder;
    QuietQtPlatform platform;
    const fs::path lock = fs::absolute(std::string(kDataFilesRecord) + ".lock");
    int held[2];
    int release[2];
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(release), 0);
    RunningChild holder = StartChild([&]() -> std::string {
        const auto locked = platform.lockFile(std::string(kDataFilesRecord));
        if (!locked.held) {
            return "no lock";
        }
        HeldAMinuteWithNoSystemLock(lock);
        char word = 0;
        if (::write(held[1], "y", 1) != 1 || ::read(release[0], &word, 1) != 1) {
            return "not told";
        }
        qint64 pid = 0;
        QString host;
        QString program;
        const bool itsOwn =
            QLockFile(QString::fromStdString(lock.string())).getLockInfo(&pid, &host, &program) &&
            pid == ::getpid();
        return itsOwn ? "" : "its lock was taken";
    });
    char word = 0;
    ASSERT_EQ(::read(held[0], &word, 1), 1);
    // "Lingua" of another copy meanwhile, which waits as long.
    RunningChild lingua = StartChild([&platform] {
        const std::string switched = ChooseEnglish(platform);
        return switched + "|" + Joined(platform.shown);
    });

    const auto before = std::chrono::steady_clock::now();
    const DataFilesUpdate update = UpdateDataFiles(platform, MERIVANE_DATA_DIR);
    ReportFailedDataCopies(platform, update, Translator());
    const auto took = std::chrono::steady_clock::now() - before;
    const ChildOutcome chosen = lingua.wait(seconds(10));
    ASSERT_EQ(::write(release[1], "y", 1), 1);
    const ChildOutcome released = holder.wait(seconds(10));
    for (const int end : {held[0], held[1], release[0], release[1]}) {
        ::close(end);
    }

    EXPECT_TRUE(released.answered);
    EXPECT_EQ(released.answer, "");
    EXPECT_GT(took, seconds(4));
    EXPECT_LT(took, seconds(9));
    EXPECT_EQ(Joined(update.failed),
              "DBFranceseC2008.txt DBIngleseC2008.txt mondo.csv Merivane.files");
    EXPECT_EQ(platform.shown,
              std::vector<std::string>{
                  "Impossibile copiare i file di dati nella cartella di lavoro: "
                  "DBFranceseC2008.txt, DBIngleseC2008.txt, mondo.csv, Merivane.files\n"
                  "Un'altra copia del programma in esecuzione occupa la cartella di lavoro.\n"
                  "I file saranno copiati all'avvio seguente."});
    EXPECT_TRUE(chosen.answered);
    EXPECT_EQ(chosen.answer,
              "not switched|Impossibile scrivere il file Merivane.files\n"
              "Un'altra copia del programma in esecuzione occupa la cartella di lavoro.");
    for (const char* name : {"DBFranceseC2008.txt", "DBIngleseC2008.txt", "mondo.csv"}) {
        EXPECT_FALSE(fs::exists(name)) << name;
    }
    EXPECT_FALSE(fs::exists(lock));
}

// The lines of the lock QLockFile writes for this process: its number, the
// program's name, the host's name, the machine's id and the boot's.
std::vector<std::string> ThisProcesssLock() {
    const TemporaryFolder folder;
    const QString path = QString::fromStdString((folder.path() / "model.lock").string());
    QLockFile model(path);
    if (!model.tryLock(0)) {
        ADD_FAILURE() << "no lock taken in " << folder.path();
        return {};
    }
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "the lock cannot be read";
        return {};
    }
    std::vector<std::string> lines;
    for (const QByteArray& line : written.readAll().split('\n')) {
        lines.push_back(line.toStdString());
    }
    return lines;  // the last one empty: the end of the last line
}

// The number of a process that ended.
std::string AGoneProcess() {
    const pid_t gone = ::fork();
    if (gone == 0) {
        ::_exit(0);
    }
    ::waitpid(gone, nullptr, 0);
    return std::to_string(gone);
}

std::string LinesJoined(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        joined += line + (&line == &lines.back() ? "" : "\n");
    }
    return joined;
}

// The lock of a holder whose process is not looked at is taken by its age
// alone, as a lock of another machine's always was: once two seconds old,
// not at once and not never. So is one naming the starting program's own
// process number (a program killed while it held it, where numbers start
// again): that process runs, but holds no lock. Each start writes the
// record and leaves no lock behind. A lock a minute old of another machine
// is taken at once, whatever process of this machine has its number. Each
// shape in a folder of its own, all at once: they wait alike.
TEST(DataFilesRecordOnDisk, ALockWhoseProcessIsNotLookedAtIsTakenByItsAge) {
    const std::vector<std::string> ours = ThisProcesssLock();
    ASSERT_EQ(ours.size(), 6u);
    const std::string anotherMachine = "0123456789abcdef0123456789abcdef";
    ASSERT_NE(ours[3], anotherMachine);
    const std::string thisTest = std::to_string(::getpid());
    const struct Shape {
        const char* what;
        // The lock, written by the starting program.
        std::function<std::string()> lock;
        bool aMinuteOld;
        milliseconds atLeast, atMost;
    } shapes[] = {
        {"a gone holder's, this host's name and another machine's id",
         [&, gone = AGoneProcess()] {
             return LinesJoined({gone, ours[1], ours[2], anotherMachine, ours[4], ""});
         },
         false, milliseconds(1500), milliseconds(4000)},
        {"a gone holder's, this host's name then padded to 4096 bytes",
         [&, gone = AGoneProcess()] {
             const std::string lock = LinesJoined({gone, ours[1], ours[2], ""});
             return lock + std::string(4096 - lock.size(), 'x');
         },
         false, milliseconds(1500), milliseconds(4000)},
        {"this machine's, naming the starting program's own process",
         [&] {
             return LinesJoined(
                 {std::to_string(::getpid()), ours[1], ours[2], ours[3], ours[4], ""});
         },
         false, milliseconds(1500), milliseconds(4000)},
        {"another machine's, naming a process that runs here, a minute old",
         [&] {
             return LinesJoined({thisTest, ours[1], "another-host", anotherMachine, ours[4], ""});
         },
         true, milliseconds(0), milliseconds(1000)},
    };
    QuietQtPlatform platform;
    const std::string lockName = std::string(kDataFilesRecord) + ".lock";
    std::vector<std::unique_ptr<TemporaryFolder>> folders;
    std::vector<RunningChild> starts;
    for (const Shape& shape : shapes) {
        folders.push_back(std::make_unique<TemporaryFolder>());
        starts.push_back(StartChild([&, folder = folders.back()->path()]() -> std::string {
            fs::current_path(folder);
            std::ofstream(lockName, std::ios::binary) << shape.lock();
            if (shape.aMinuteOld) {
                fs::last_write_time(lockName,
                                    fs::last_write_time(lockName) - std::chrono::minutes(1));
            }
            const auto before = std::chrono::steady_clock::now();
            const std::string failed = FirstStart(platform);
            const auto took =
                std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - before);
            return failed + "|" + std::to_string(took.count());
        }));
    }
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const Shape& shape = shapes[i];
        SCOPED_TRACE(shape.what);
        const ChildOutcome start = starts[i].wait(seconds(20));
        ASSERT_TRUE(start.answered);
        const std::size_t bar = start.answer.rfind('|');
        ASSERT_NE(bar, std::string::npos) << start.answer;
        EXPECT_EQ(start.answer.substr(0, bar), "") << "could not copy";
        const milliseconds took(std::stoll(start.answer.substr(bar + 1)));
        EXPECT_GE(took, shape.atLeast);
        EXPECT_LE(took, shape.atMost);
        const fs::path folder = folders[i]->path();
        EXPECT_TRUE(fs::exists(folder / "mondo.csv"));
        EXPECT_TRUE(fs::exists(folder / kDataFilesRecord));
        EXPECT_FALSE(fs::exists(folder / lockName));
    }
}

// Two programs at once, round after round, each at its own pace: a later
// build starts in a folder this build filled while "Lingua" of this build
// copies the English source. The build after takes every file and names
// none as kept, so the record knew both programs' files.
TEST(DataFilesRecordOnDisk, TwoProgramsAtOnceKeepEachOthersEntries) {
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        ScriptedPlatform folder;
        QuietQtPlatform platform;
        ASSERT_EQ(FirstStart(platform), "");
        const std::string next = NextBuild(folder);
        const std::string after = LaterBuild(folder, "after", "Dopo", "Après", "After");
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        // Both wait for the word, then the second waits a little longer
        // each round (0 to 23 ms).
        const auto waitForTheWord = [&go](int delayMs) {
            char word = 0;
            if (::read(go[0], &word, 1) == 1) {
                std::this_thread::sleep_for(milliseconds(delayMs));
            }
        };
        RunningChild start = StartChild([&] {
            waitForTheWord(0);
            return Joined(UpdateDataFiles(platform, next).failed);
        });
        RunningChild lingua = StartChild([&] {
            waitForTheWord(round);
            return ChooseEnglish(platform);
        });
        ASSERT_EQ(::write(go[1], "gg", 2), 2);
        ::close(go[0]);
        ::close(go[1]);
        const ChildOutcome started = start.wait(seconds(60));
        const ChildOutcome chosen = lingua.wait(seconds(60));
        ASSERT_TRUE(started.answered && chosen.answered);
        EXPECT_EQ(started.answer, "");
        EXPECT_EQ(chosen.answer, "");

        const DataFilesUpdate update = UpdateDataFiles(platform, after);
        EXPECT_EQ(update.kept, std::vector<std::string>{});
        EXPECT_EQ(update.failed, std::vector<std::string>{});
        for (const char* name : {"DBFranceseC2008.txt", "DBIngleseC2008.txt", "mondo.csv"}) {
            EXPECT_TRUE(folder.readFile(name) == folder.readFile("after/" + std::string(name)))
                << name;
        }
        EXPECT_TRUE(folder.readFile("DBC2008.txt") == folder.readFile("after/DBIngleseC2008.txt"));
    }
}

}  // namespace
}  // namespace merivane::testing
