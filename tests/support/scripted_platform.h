#pragma once
// A Platform for tests. It records every call in order, answers the message
// box, the input box and the file dialogs from queues that a test fills, and
// keeps files in a temporary working folder of its own.
//
// A dialog whose queue is empty fails the test (an Ok-only message box simply
// answers Ok), and so do answers left unused when the platform is destroyed,
// so a test cannot pass while a dialog it scripted never came.
//
// The working folder is made current for the platform's lifetime (the
// program's files are relative to the current folder) and is removed, with
// the previous current folder restored, when the platform is destroyed.

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/recording_printer.h"
#include "ui/platform.h"

namespace merivane::testing {

struct MsgBoxCall {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
    std::string title;
    bool operator==(const MsgBoxCall&) const = default;
};

struct InputBoxCall {
    std::string prompt;
    std::string title;
    std::string defaultText;
    bool operator==(const InputBoxCall&) const = default;
};

// Why a file cannot be replaced.
enum class Unwritable {
    FullDisk,        // the file holds its old bytes and every write fails
    FolderInTheWay,  // a folder has the file's name
};

struct ProgramStart {
    std::string program;
    std::vector<std::string> arguments;
    bool operator==(const ProgramStart&) const = default;
};

class ScriptedPlatform : public Platform {
public:
    ScriptedPlatform();
    ~ScriptedPlatform() override;
    ScriptedPlatform(const ScriptedPlatform&) = delete;
    ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

    // Answers, used first in first out.
    void queueMsgBox(MsgResult answer) { msgBoxAnswers_.push_back(answer); }
    void queueInputBox(std::optional<std::string> answer) {
        inputBoxAnswers_.push_back(std::move(answer));
    }
    void queueOpenFile(std::optional<std::string> path) { openAnswers_.push_back(std::move(path)); }
    void queueSaveFile(std::optional<std::string> path) { saveAnswers_.push_back(std::move(path)); }
    // Drops answers still queued, for a test that queued more than it needs.
    void clearQueues();

    // Every call in order: "msgBox:<text>", "inputBox:<prompt>",
    // "openFile:<title>", "saveFile:<title>", "busy:on", "busy:off", "beep",
    // "doEvents", "now", "nowUtc", "fileExists:<path>", "copyFile:<from>|<to>",
    // "deleteFile:<path>", "makeFolder:<path>", "replaceFile:<path>" (either
    // form of replacing a file), "lockFile:<path>",
    // "startProgram:<program>",
    // "printer:newPage", "printer:endDoc", "printer:abortDoc".
    const std::vector<std::string>& calls() const { return calls_; }
    // The calls whose kind (the part before ':') is kind.
    std::vector<std::string> callsOf(std::string_view kind) const;
    void forgetCalls() { calls_.clear(); }

    const std::vector<MsgBoxCall>& msgBoxes() const { return msgBoxes_; }
    const std::vector<InputBoxCall>& inputBoxes() const { return inputBoxes_; }
    const std::vector<FileDialogRequest>& openRequests() const { return openRequests_; }
    const std::vector<FileDialogRequest>& saveRequests() const { return saveRequests_; }
    const std::vector<ProgramStart>& programStarts() const { return programStarts_; }

    RecordingPrinter& recordingPrinter() { return printer_; }
    // The printer the program prints on: the recording printer unless a
    // test gives another (a real one that writes PDF files).
    void usePrinter(Printer& printer) { printerInUse_ = &printer; }
    bool busy() const { return busy_; }
    // Runs at every doEvents, as pending user events would.
    void setDoEventsHook(std::function<void()> hook) { doEventsHook_ = std::move(hook); }
    void setNow(ClockTime time) { now_ = time; }
    // The local clock's offset from universal time, east positive (UTC+2
    // is 120): nowUtc is the local time set by setNow less this offset.
    void setUtcOffsetMinutes(int minutes) { utcOffsetMinutes_ = minutes; }
    void setDecimalSeparator(char separator) { decimalSeparator_ = separator; }
    void setProgramInfo(ProgramInfo info) { programInfo_ = std::move(info); }
    void setStartProgramResult(bool started) { startResult_ = started; }
    // While set, replacing a file fails as on a full disk: nothing is
    // replaced, and a content writer given has its first chunk refused.
    void setWritesFail(bool fail) { writesFail_ = fail; }
    // Lets the next `writes` replacements of a file be made, then refuses
    // every later one as on a full disk, as when the disk fills or the
    // program is ended in the middle of its writes; none: no such limit.
    void refuseWritesAfter(std::optional<int> writes) { writesLeft_ = writes; }
    // Runs once, when the next lock is asked for and before it is given:
    // what another instance does while this one waits for the lock.
    void runBeforeNextLock(std::function<void()> meanwhile) {
        beforeNextLock_ = std::move(meanwhile);
    }
    // While set, no lock is to be had: as when the folder refuses it, or,
    // byARunningCopy, as when another running copy of the program holds it
    // past the wait.
    void setLocksRefused(bool refused, bool byARunningCopy = false) {
        locksRefused_ = refused;
        locksHeldByARunningCopy_ = refused && byARunningCopy;
    }
    // Makes the file in the working folder one that cannot be replaced; on a
    // full disk it holds old.
    void makeUnwritable(const std::string& path, Unwritable why, const std::string& old = "");

    // The temporary working folder, and a path in it.
    const std::filesystem::path& workingFolder() const { return folder_; }
    std::filesystem::path pathOf(const std::string& path) const;
    // Test helpers for files in the working folder.
    void writeFile(const std::string& path, const std::string& bytes) const;
    std::string readFile(const std::string& path) const;

    MsgResult msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                     const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> openFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileDialog(const FileDialogRequest& request) override;
    Printer& printer() override { return *printerInUse_; }
    void setBusyPointer(bool busy) override;
    void beep() override;
    void doEvents() override;
    ClockTime now() override;
    ClockTime nowUtc() override;
    char decimalSeparator() const override { return decimalSeparator_; }
    bool fileExists(const std::string& path) override;
    bool copyFile(const std::string& from, const std::string& to) override;
    bool deleteFile(const std::string& path) override;
    bool makeFolder(const std::string& path) override;
    // Replaces the file in the working folder, unless writes are set to fail.
    bool replaceFile(const std::string& path, std::string_view bytes) override;
    bool replaceFileWith(const std::string& path, const FileContent& content) override;
    // A lock of this platform's: one instance of the program at a time runs
    // here, so a lock asked for while it is held (which a real one would
    // wait for without end) fails the test.
    LockOutcome lockFile(const std::string& path) override;
    // A folder "home" inside the working folder.
    std::string homeFolder() const override;
    bool startProgram(const std::string& program,
                      const std::vector<std::string>& arguments) override;
    ProgramInfo programInfo() const override { return programInfo_; }

private:
    std::filesystem::path previousFolder_;
    std::filesystem::path folder_;
    std::vector<std::string> calls_;
    std::deque<MsgResult> msgBoxAnswers_;
    std::deque<std::optional<std::string>> inputBoxAnswers_;
    std::deque<std::optional<std::string>> openAnswers_;
    std::deque<std::optional<std::string>> saveAnswers_;
    std::vector<MsgBoxCall> msgBoxes_;
    std::vector<InputBoxCall> inputBoxes_;
    std::vector<FileDialogRequest> openRequests_;
    std::vector<FileDialogRequest> saveRequests_;
    std::vector<ProgramStart> programStarts_;
    RecordingPrinter printer_;
    Printer* printerInUse_ = &printer_;
    bool busy_ = false;
    std::function<void()> doEventsHook_;
    ClockTime now_{2024, 3, 21, 12, 0, 0};
    int utcOffsetMinutes_ = 0;
    char decimalSeparator_ = '.';
    ProgramInfo programInfo_;
    bool startResult_ = true;
    bool writesFail_ = false;
    std::optional<int> writesLeft_;
    bool locksRefused_ = false;
    bool locksHeldByARunningCopy_ = false;
    std::vector<std::string> locksHeld_;
    std::function<void()> beforeNextLock_;

    // Whether the replacement of path may go ahead.
    bool writeAllowed(const std::string& path);
};

}  // namespace merivane::testing
