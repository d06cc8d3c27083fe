/*
 * Exercises QtPlatform through GoogleTest: file operations inside a fresh temporary folder,
 * starting programs, program information, the local and universal clocks, where dialogs are
 * parented, the input box and the busy pointer. The PlatformFiles fixture builds paths with at(),
 * and readAll and writeFile go straight through standard streams, so each result is checked
 * against the disk without going through the platform. The dialog tests answer modal windows from
 * zero-delay timers, which fire inside the dialog's own event loop, so each timer has to be queued
 * before the blocking call it answers.
 */
#include "qt/qt_platform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest/QTest>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace merivane {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string, because the
// iterator range is empty.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& content) {
    // Creates or truncates the file; the temporary stream closes at the end of the statement, so
    // the content is on disk before the next line reads it.
    std::ofstream(path, std::ios::binary) << content;
}

class PlatformFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp_.isValid()); }
    // Joins a name onto the temporary folder; at("") gives the folder itself, which the directory
    // counts below iterate.
    fs::path at(const std::string& name) const {
        return fs::path(temp_.path().toStdString()) / name;
    }

    // Removed with its contents when the fixture is destroyed, so no test sees files left by
    // another.
    QTemporaryDir temp_;
    QtPlatform platform_;
};

TEST_F(PlatformFiles, FileExistsOnlyForFiles) {
    writeFile(at("Merivane.dat"), "x");
    fs::create_directory(at("folder"));
    EXPECT_TRUE(platform_.fileExists(at("Merivane.dat")));
    EXPECT_FALSE(platform_.fileExists(at("missing.dat")));
    // A directory at the path counts as absent.
    EXPECT_FALSE(platform_.fileExists(at("folder")));
}

TEST_F(PlatformFiles, CopyOverwritesTheTarget) {
    writeFile(at("from.txt"), "new");
    writeFile(at("to.txt"), "old and longer");
    // The target is longer than the source, so an exact "new" shows that the copy truncated the
    // target instead of writing over its start.
    EXPECT_TRUE(platform_.copyFile(at("from.txt"), at("to.txt")));
    EXPECT_EQ(readAll(at("to.txt")), "new");
    EXPECT_EQ(readAll(at("from.txt")), "new");
}

TEST_F(PlatformFiles, CopyOfAMissingFileFails) {
    EXPECT_FALSE(platform_.copyFile(at("missing.txt"), at("to.txt")));
    // A failed copy must not leave an empty target behind.
    EXPECT_FALSE(fs::exists(at("to.txt")));
}

TEST_F(PlatformFiles, DeleteRemovesFilesOnly) {
    writeFile(at("old.txt"), "x");
    fs::create_directory(at("folder"));
    EXPECT_TRUE(platform_.deleteFile(at("old.txt")));
    EXPECT_FALSE(fs::exists(at("old.txt")));
    // A second delete fails, so a missing file is reported, not ignored.
    EXPECT_FALSE(platform_.deleteFile(at("old.txt")));
    EXPECT_FALSE(platform_.deleteFile(at("folder")));
    EXPECT_TRUE(fs::is_directory(at("folder")));
}

TEST_F(PlatformFiles, ReplaceFileWritesWholeOrLeavesTheOldFile) {
    writeFile(at("dial.mvd"), "old and longer");
    EXPECT_TRUE(platform_.replaceFile(at("dial.mvd"), "new"));
    EXPECT_EQ(readAll(at("dial.mvd")), "new");
    fs::create_directory(at("folder.mvd"));
    EXPECT_FALSE(platform_.replaceFile(at("folder.mvd"), "new"));
    EXPECT_TRUE(fs::is_directory(at("folder.mvd")));
    // Exactly dial.mvd and folder.mvd remain, so neither the success nor the failure leaves a
    // spare file beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(at("")), fs::directory_iterator()), 2);
}

TEST_F(PlatformFiles, ReplaceFileWithWritesTheChunksOrLeavesTheOldFile) {
    writeFile(at("dial.dxf"), "old");
    for (const bool finishes : {false, true}) {
        SCOPED_TRACE(finishes);
        const bool replaced =
            platform_.replaceFileWith(at("dial.dxf"), [finishes](const ChunkSink& sink) {
                // Chunks are sent before the flag is checked, so a failing writer has already
                // produced data that must be dropped, leaving "old".
                return sink("first ") && sink("second") && finishes;
            });
        EXPECT_EQ(replaced, finishes);
        EXPECT_EQ(readAll(at("dial.dxf")), finishes ? "first second" : "old");
        // One entry after each run: no partial file is left beside the target.
        EXPECT_EQ(std::distance(fs::directory_iterator(at("")), fs::directory_iterator()), 1);
    }
}

TEST_F(PlatformFiles, MakeFolderMakesOneNewFolder) {
    EXPECT_TRUE(platform_.makeFolder(at("MVDXF")));
    EXPECT_TRUE(fs::is_directory(at("MVDXF")));
    EXPECT_FALSE(platform_.makeFolder(at("MVDXF")));
    // Only one level is made: a missing parent makes the call fail and is not created.
    EXPECT_FALSE(platform_.makeFolder(at("missing/inner")));
    EXPECT_FALSE(fs::exists(at("missing")));
}

TEST_F(PlatformFiles, RelativePathsAreInTheCurrentFolder) {
    const QString previous = QDir::currentPath();
    // Relative names resolve against the current folder; the results are saved and the folder
    // restored before they are checked, so later tests start where they started.
    ASSERT_TRUE(QDir::setCurrent(temp_.path()));
    writeFile(at("DBC2008.txt"), "x");
    const bool exists = platform_.fileExists("DBC2008.txt");
    const bool copied = platform_.copyFile("DBC2008.txt", "copy.txt");
    QDir::setCurrent(previous);
    EXPECT_TRUE(exists);
    EXPECT_TRUE(copied);
    EXPECT_TRUE(fs::exists(at("copy.txt")));
}

TEST_F(PlatformFiles, StartProgramPassesEachArgumentWhole) {
    const fs::path target = at("name with blanks.dxf");
    // The path holds blanks; if it were split on them, touch would make a file called "name".
    ASSERT_TRUE(platform_.startProgram("/usr/bin/touch", {target.string()}));
    QElapsedTimer waited;
    waited.start();
    // The started program may still be running when startProgram returns, so the file is polled
    // for in 20 ms steps for at most 5000 ms.
    while (!fs::exists(target) && waited.elapsed() < 5000) {
        QThread::msleep(20);
    }
    EXPECT_TRUE(fs::exists(target));
    EXPECT_FALSE(fs::exists(at("name")));
}

TEST(QtPlatform, StartProgramFailsForAMissingProgram) {
    QtPlatform platform;
    EXPECT_FALSE(platform.startProgram("/nonexistent/viewer", {"a.dxf"}));
}

TEST(QtPlatform, ProgramInfo) {
    const ProgramInfo info = QtPlatform().programInfo();
    EXPECT_EQ(info.title, "Merivane");
    EXPECT_EQ(info.description, MERIVANE_DESCRIPTION);
    EXPECT_FALSE(info.description.empty());
    EXPECT_EQ(info.major, MERIVANE_VERSION_MAJOR);
    EXPECT_EQ(info.minor, MERIVANE_VERSION_MINOR);
    EXPECT_EQ(info.revision, MERIVANE_VERSION_PATCH);
}

TEST(QtPlatform, HomeFolderIsTheUsersHome) {
    // Only its existence is checked, as the value depends on the account running the tests.
    const std::string home = QtPlatform().homeFolder();
    EXPECT_FALSE(home.empty());
    EXPECT_TRUE(fs::is_directory(home));
}

// The wall clock in whole seconds, read as precisely as the clock the program
// reads: time() may come from a coarse clock a few milliseconds behind, which
// would put a reading taken just after a second's turn outside its bounds.
std::time_t PreciseSeconds() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

// tm counts years from 1900 and months from 0, so month 12 becomes tm_mon 11; mktime and timegm
// ignore the weekday and year-day fields left at zero.
std::tm BrokenDown(const ClockTime& time) {
    std::tm broken{};
    broken.tm_year = time.year - 1900;
    broken.tm_mon = time.month - 1;
    broken.tm_mday = time.day;
    broken.tm_hour = time.hour;
    broken.tm_min = time.minute;
    broken.tm_sec = time.second;
    return broken;
}

TEST(QtPlatform, ClockIsLocalTime) {
    QtPlatform platform;
    const std::time_t before = PreciseSeconds();
    const ClockTime now = platform.now();
    const std::time_t after = PreciseSeconds();
    std::tm local = BrokenDown(now);
    // -1 lets mktime decide whether summer time applies, as ClockTime carries no such flag; 0
    // would put summer readings an hour off.
    local.tm_isdst = -1;
    const std::time_t read = std::mktime(&local);
    EXPECT_GE(read, before);
    EXPECT_LE(read, after);
}

// The clock in universal time whatever the local zone, here 5 hours east.
TEST(QtPlatform, ClockInUniversalTime) {
    // TZ is saved here and restored after the readings; tzset makes the C library read it again
    // after each change.
    const char* const zone = std::getenv("TZ");
    const std::string previous = zone == nullptr ? "" : zone;
    setenv("TZ", "MRV-5", 1);
    tzset();
    QtPlatform platform;
    const std::time_t before = PreciseSeconds();
    const ClockTime utc = platform.nowUtc();
    const ClockTime local = platform.now();
    const std::time_t after = PreciseSeconds();
    if (zone == nullptr) {
        unsetenv("TZ");
    } else {
        setenv("TZ", previous.c_str(), 1);
    }
    tzset();
    std::tm broken = BrokenDown(utc);
    // timegm reads the fields as universal time, so a correct nowUtc falls between the two
    // bracketing readings whatever TZ held.
    const std::time_t read = timegm(&broken);
    EXPECT_GE(read, before);
    EXPECT_LE(read, after);
    // Adding 24 keeps the difference positive across midnight: local 2 and universal 21 give (2 -
    // 21 + 24) % 24 = 5.
    EXPECT_EQ((local.hour - utc.hour + 24) % 24, 5) << "the local clock is 5 hours ahead";
}

// A dialog stands over the window that asked for it: the modal window open
// (the declination board's error box), else the active window (a report
// window's print dialog), and over the main window when it stands alone.
TEST(QtPlatform, ADialogStandsOverTheWindowThatAskedForIt) {
    enum class Asker { Main, Report, ModalBoard, None };
    struct Case {
        const char* what;
        Asker asker;
    };
    const Case cases[] = {
        {"the main window active", Asker::Main},
        {"a report window active", Asker::Report},
        {"the modal board open", Asker::ModalBoard},
        {"the main window alone, not active", Asker::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh widgets each round; the platform is declared after them, so it is destroyed before
        // the window it holds as dialog parent.
        QWidget main;
        QWidget report;
        QWidget board;
        QtPlatform platform;
        platform.setDialogParent(&main);
        main.show();
        if (c.asker != Asker::None) {
            report.show();
        }
        QWidget* expected = &main;
        if (c.asker == Asker::ModalBoard) {
            // An application-modal window wins even though the report window is also shown.
            board.setWindowModality(Qt::ApplicationModal);
            board.show();
            expected = &board;
        } else if (c.asker != Asker::None) {
            expected = c.asker == Asker::Report ? &report : &main;
            expected->activateWindow();
            // Activation goes through the window system, so the test waits until Qt reports the
            // window active before any dialog opens.
            ASSERT_TRUE(QTest::qWaitForWindowActive(expected));
        } else {
            // Clears the active window so that only the fallback to the main window is left to
            // test.
            QApplication::setActiveWindow(nullptr);
        }

        std::vector<QWidget*> parents;
        // Records the parent of the modal widget then showing and closes it, which lets the
        // blocking call return.
        const auto closeDialog = [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            parents.push_back(dialog->parentWidget());
            dialog->close();
        };
        // One zero timer per dialog, queued just before the call that blocks, so it fires inside
        // that dialog's event loop.
        QTimer::singleShot(0, closeDialog);
        platform.msgBox("Data o ora non valida", MsgButtons::Ok, MsgIcon::Exclamation, "");
        QTimer::singleShot(0, closeDialog);
        platform.saveFileDialog(FileDialogRequest{"Print to PDF", "PDF|*.pdf", "pdf", "", ""});
        EXPECT_EQ(parents, (std::vector<QWidget*>{expected, expected}));
    }
}

// The input box for the DXF file's name shows the whole proposed path.
TEST(QtPlatform, TheInputBoxShowsTheWholeProposedText) {
    QtPlatform platform;
    const std::string path = "/home/someone/DXF2026-12-13 04.30.41 with a long folder name.dxf";
    bool whole = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* box = dialog->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        // The box must fit the whole path's text with 8 pixels to spare.
        whole = box->width() >=
                QFontMetrics(box->font()).horizontalAdvance(QString::fromStdString(path)) + 8;
        dialog->accept();
    });
    EXPECT_EQ(platform.inputBox("Nome file DXF", "", path), path);
    EXPECT_TRUE(whole);
}

// Qt's override cursors stack, so two trues must push only one wait cursor, one false must clear
// it, and an extra false must leave the stack as it is.
TEST(QtPlatform, BusyPointerIsAStateNotACount) {
    {
        QtPlatform platform;
        platform.setBusyPointer(true);
        platform.setBusyPointer(true);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        platform.setBusyPointer(false);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        platform.setBusyPointer(false);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Left busy on purpose: the destructor at the closing brace must give the normal pointer
        // back.
        platform.setBusyPointer(true);
    }
    // A platform that goes away busy gives the normal pointer back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace merivane
