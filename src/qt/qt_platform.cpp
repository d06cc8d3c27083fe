#include "qt/qt_platform.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QSysInfo>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

#include "qt/file_dialog_support.h"
#include "qt/file_dialog_view.h"
#include "qt/message_box_setup.h"
#include "ui/file_replacement.h"

namespace merivane {

namespace {

std::optional<std::string> runFileDialog(QWidget* parent, const FileDialogRequest& request,
                                         QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, QString::fromStdString(request.title),
                       initialDialogPath(request.initialFolder, request.fileName),
                       toQtFileFilter(request.filter));
    showFilesInTheInterfacesLanguage(dialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave) {
        // Lets the dialog ask about overwriting the name that will be used.
        dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const std::string chosen = dialog.selectedFiles().constFirst().toStdString();
    if (chosen.empty()) {
        return std::nullopt;
    }
    return mode == QFileDialog::AcceptSave ? withDefaultExtension(chosen, request.defaultExtension)
                                           : chosen;
}

// The box shows the whole proposed text (a DXF file's full path), as far as
// the screen allows.
void widenForText(QInputDialog& dialog) {
    auto* box = dialog.findChild<QLineEdit*>();
    if (box == nullptr) {
        return;
    }
    constexpr int kMargins = 24;  // the box's frame and inner margins, pixels
    int width = QFontMetrics(box->font()).horizontalAdvance(dialog.textValue()) + kMargins;
    if (const QScreen* screen = dialog.screen()) {
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    }
    box->setMinimumWidth(width);
}

}  // namespace

// Remembers the program's window the user last activated, dialogs aside:
// when a dialog closes, the window system may give the activation to no
// window at all, and the next dialog must still stand over the window that
// asked.
class QtPlatform::LastActiveWindow : public QObject {
public:
    LastActiveWindow() { QCoreApplication::instance()->installEventFilter(this); }
    QWidget* window() const { return window_.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->isWindow() &&
                qobject_cast<QDialog*>(widget) == nullptr) {
                window_ = widget;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> window_;
};

QtPlatform::QtPlatform() : lastActive_(std::make_unique<LastActiveWindow>()) {}

QWidget* QtPlatform::dialogParent() const {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (QWidget* active = QApplication::activeWindow();
        active != nullptr && qobject_cast<QDialog*>(active) == nullptr) {
        return active;
    }
    if (QWidget* last = lastActive_->window(); last != nullptr && last->isVisible()) {
        return last;
    }
    return dialogParent_.data();
}

QtPlatform::~QtPlatform() {
    setBusyPointer(false);
}

MsgResult QtPlatform::msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                             const std::string& title) {
    QMessageBox box(dialogParent());
    setUpMessageBox(box, text, buttons, icon, title, programInfo().title);
    box.exec();
    return messageBoxResult(box, buttons);
}

std::optional<std::string> QtPlatform::inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) {
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(QString::fromStdString(title.empty() ? programInfo().title : title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString::fromStdString(defaultText));
    widenForText(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().toStdString();
}

std::optional<std::string> QtPlatform::openFileDialog(const FileDialogRequest& request) {
    return runFileDialog(dialogParent(), request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtPlatform::saveFileDialog(const FileDialogRequest& request) {
    return runFileDialog(dialogParent(), request, QFileDialog::AcceptSave);
}

void QtPlatform::setBusyPointer(bool busy) {
    if (busy == busy_) {
        return;
    }
    busy_ = busy;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void QtPlatform::beep() {
    QApplication::beep();
}

void QtPlatform::doEvents() {
    QCoreApplication::processEvents();
}

namespace {

ClockTime ToClockTime(const QDateTime& moment) {
    const QDate date = moment.date();
    const QTime time = moment.time();
    return ClockTime{date.year(), date.month(),  date.day(),
                     time.hour(), time.minute(), time.second()};
}

}  // namespace

ClockTime QtPlatform::now() {
    return ToClockTime(QDateTime::currentDateTime());
}

ClockTime QtPlatform::nowUtc() {
    return ToClockTime(QDateTime::currentDateTimeUtc());
}

char QtPlatform::decimalSeparator() const {
    const QString point = QLocale::system().decimalPoint();
    if (point.isEmpty() || point.front().unicode() > 0x7F) {
        return '.';
    }
    return static_cast<char>(point.front().unicode());
}

bool QtPlatform::fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool QtPlatform::copyFile(const std::string& from, const std::string& to) {
    std::error_code error;
    return std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing,
                                      error);
}

bool QtPlatform::deleteFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (error || !std::filesystem::exists(status) || std::filesystem::is_directory(status)) {
        return false;
    }
    return std::filesystem::remove(path, error);
}

bool QtPlatform::makeFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::create_directory(path, error);
}

bool QtPlatform::replaceFile(const std::string& path, std::string_view bytes) {
    return ReplaceFileWhole(path, bytes);
}

bool QtPlatform::replaceFileWith(const std::string& path, const FileContent& content) {
    return ReplaceFileWhole(path, content);
}

namespace {

class HeldLockFile : public HeldLock {
public:
    explicit HeldLockFile(const std::string& path) : file_(QString::fromStdString(path)) {}
    QLockFile& file() { return file_; }

private:
    QLockFile file_;  // unlocks when destroyed
};

// How long another instance may hold the lock before the wait gives up, and
// how old a lock is before it is taken as left behind where nothing tells
// whether its holder still runs. A holder keeps it while a start's update or
// "Lingua" writes the record and the data files: some milliseconds.
constexpr std::chrono::milliseconds kLockWait{5000};
constexpr int kLockLeftBehindMs = 2000;
// The wait looks again after a short sleep, doubled up to the longest: a
// hold of a few milliseconds delays the waiter by about as much, where
// QLockFile's own wait first sleeps 100 ms.
constexpr std::chrono::milliseconds kFirstLookAgain{1};
constexpr std::chrono::milliseconds kLongestLookAgain{25};

// The largest lock file an instance writes (bytes). QLockFile writes in it
// the holder's process number, program name and host name, the machine's
// id and the boot's, a line each: about a hundred bytes, never a page. A
// larger file of the lock's name is no lock of the program's, and
// QLockFile, which reads the lock it finds whole to learn who holds it,
// would read it at every look (a file of 1 GiB held each start for a
// minute, and took as much memory).
constexpr std::uintmax_t kLargestLock = 4096;

// The name QLockFile gives a lock of its own, beside a lock it is to take
// over, while it removes it: one remover at a time. It takes that lock as
// any other, and so may take the same kind of lock beside it in turn.
constexpr std::string_view kRemovalLockSuffix = ".rmlock";

enum class AtTheName { Nothing, MayBeALock, NoLock };

// What stands at a lock file's name. A lock of the program's is a regular
// file it may read, no larger than any lock. QLockFile reads the lock it
// finds to learn who holds it, and a pipe would hold that read for good, a
// device such as /dev/zero never end it. A folder, a link (no instance makes
// one, so none takes it away), a file it may not read or one larger than
// any lock can neither be read nor taken over: it is not waited for.
AtTheName WhatStandsAt(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return AtTheName::Nothing;
    }
    if (error || !fs::is_regular_file(status)) {
        return AtTheName::NoLock;
    }
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size <= kLargestLock && QFileInfo(QString::fromStdString(path)).isReadable()) {
        return AtTheName::MayBeALock;
    }
    // A lock given back since is gone, not unreadable.
    return fs::symlink_status(path, error).type() == fs::file_type::not_found ? AtTheName::Nothing
                                                                              : AtTheName::NoLock;
}

// Whether the lock may be tried: whether what stands at its name, and at
// each name QLockFile takes to remove a lock left behind, may be a lock.
bool MayBeTried(const std::string& lockPath) {
    for (std::string name = lockPath;; name += kRemovalLockSuffix) {
        switch (WhatStandsAt(name)) {
            case AtTheName::Nothing:
                return true;
            case AtTheName::NoLock:
                return false;
            case AtTheName::MayBeALock:
                break;
        }
    }
}

// What a lock file says of its holder, read line by line as QLockFile
// reads it (its own reader hands out neither id): the process number, the
// program's name, the host's name, the machine's id and the boot's, each
// line without its last character, the end of line. Locks of older versions
// lack the two ids. None where the file names no process.
struct LockHolder {
    qint64 process = 0;
    QString host;
    QByteArray machine;
    QByteArray boot;
};

std::optional<LockHolder> HolderOf(const QString& lockPath) {
    QFile reader(lockPath);
    if (!reader.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return std::nullopt;
    }
    const auto nextLine = [&reader] {
        QByteArray line = reader.readLine();
        line.chop(1);
        return line;
    };
    const QByteArray process = nextLine();
    if (process.isEmpty()) {
        return std::nullopt;
    }
    nextLine();  // the program's name, which QLockFile checks itself
    LockHolder holder;
    holder.host = QString::fromUtf8(nextLine());
    holder.machine = nextLine();
    holder.boot = nextLine();
    bool number = false;
    holder.process = process.toLongLong(&number);
    if (!number || holder.process <= 0) {
        return std::nullopt;
    }
    return holder;
}

// Whether QLockFile judges the lock by whether the process it names runs,
// and that process is not this program. QLockFile does so for a lock of
// this machine (told by the machine's id where both the lock and the
// machine have one, else by the host's name, which a lock may leave empty)
// written since this boot (one of an earlier boot it takes at once), and
// then takes the lock of a process that no longer runs, or whose number
// another program now has, whatever its age. A slow disk is no crash: such
// a lock of a holder that runs is never taken by its age. Every other lock
// is: another machine's, whose process cannot be looked at, one the file
// does not say whose it is, and one naming this program's own process
// number, which a program killed while it held the lock had where numbers
// start again (a sandbox's).
bool JudgedByItsProcess(const QString& lockPath) {
    const std::optional<LockHolder> holder = HolderOf(lockPath);
    if (!holder || holder->process == QCoreApplication::applicationPid()) {
        return false;
    }
    const QByteArray machine = QSysInfo::machineUniqueId();
    const bool thisMachine =
        !holder->machine.isEmpty() && !machine.isEmpty()
            ? holder->machine == machine
            : holder->host.isEmpty() || holder->host == QSysInfo::machineHostName();
    return thisMachine && (holder->boot.isEmpty() || holder->boot == QSysInfo::bootUniqueId());
}

}  // namespace

LockOutcome QtPlatform::lockFile(const std::string& path) {
    const std::string lockPath = path + ".lock";
    auto lock = std::make_unique<HeldLockFile>(lockPath);
    const auto giveUp = std::chrono::steady_clock::now() + kLockWait;
    // Looked at before each try: what stands there, and who holds it, may
    // change while the wait lasts.
    for (auto lookAgain = kFirstLookAgain; MayBeTried(lockPath);
         lookAgain = std::min(2 * lookAgain, kLongestLookAgain)) {
        const bool byItsProcess = JudgedByItsProcess(QString::fromStdString(lockPath));
        lock->file().setStaleLockTime(byItsProcess ? 0 : kLockLeftBehindMs);
        if (lock->file().tryLock(0)) {
            return {std::move(lock)};
        }
        if (lock->file().error() != QLockFile::LockFailedError) {
            break;
        }
        if (std::chrono::steady_clock::now() + lookAgain > giveUp) {
            // Judged by its process and not taken: QLockFile found it running.
            return {nullptr, byItsProcess};
        }
        std::this_thread::sleep_for(lookAgain);
    }
    return {};
}

std::string QtPlatform::homeFolder() const {
    return QDir::homePath().toStdString();
}

bool QtPlatform::startProgram(const std::string& program,
                              const std::vector<std::string>& arguments) {
    QStringList qtArguments;
    for (const std::string& argument : arguments) {
        qtArguments << QString::fromStdString(argument);
    }
    return QProcess::startDetached(QString::fromStdString(program), qtArguments);
}

ProgramInfo QtPlatform::programInfo() const {
    return ProgramInfo{MERIVANE_TITLE, MERIVANE_DESCRIPTION, MERIVANE_VERSION_MAJOR,
                       MERIVANE_VERSION_MINOR, MERIVANE_VERSION_PATCH};
}

}  // namespace merivane
