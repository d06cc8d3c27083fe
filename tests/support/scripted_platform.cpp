/*
 * Plays the host platform for tests: each dialog takes the next answer from a queue the test
 * fills, every call is logged as "kind:detail" in calls_, and files live in a temporary folder
 * made the current folder. An answer that is missing or does not fit fails the test but still
 * returns a value, so the run goes on. Writes can be made to fail by a count or a flag, and a held
 * lock can't be taken again. The destructor reports answers never asked for, then restores the
 * previous folder and removes the temporary one.
 */
#include "support/scripted_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "support/temporary_folder.h"
#include "ui/file_replacement.h"

namespace merivane::testing {

namespace {

// Whether an answer is one of the box's buttons; YesNoCancel takes anything but Ok.
bool answers(MsgButtons buttons, MsgResult answer) {
    switch (buttons) {
        case MsgButtons::Ok:
            return answer == MsgResult::Ok;
        case MsgButtons::OkCancel:
            return answer == MsgResult::Ok || answer == MsgResult::Cancel;
        case MsgButtons::YesNo:
            return answer == MsgResult::Yes || answer == MsgResult::No;
        case MsgButtons::YesNoCancel:
            return answer != MsgResult::Ok;
    }
    return false;
}

// The answer a dry queue gives: the one that commits to nothing.
MsgResult cautiousAnswer(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::Ok:
            return MsgResult::Ok;
        case MsgButtons::YesNo:
            return MsgResult::No;
        case MsgButtons::OkCancel:
        case MsgButtons::YesNoCancel:
            return MsgResult::Cancel;
    }
    return MsgResult::Cancel;
}

}  // namespace

// The previous folder is saved before moving, so the destructor can return to it.
ScriptedPlatform::ScriptedPlatform()
    : previousFolder_(std::filesystem::current_path()), folder_(MakeTemporaryFolder()) {
    // The home folder exists before any test asks for homeFolder.
    std::filesystem::create_directory(folder_ / "home");
    std::filesystem::current_path(folder_);
    // The printer's newPage, endDoc and abortDoc land in the same log as the platform's own calls.
    printer_.setLog([this](const std::string& call) { calls_.push_back(call); });
    programInfo_ = ProgramInfo{MERIVANE_TITLE, MERIVANE_DESCRIPTION, MERIVANE_VERSION_MAJOR,
                               MERIVANE_VERSION_MINOR, MERIVANE_VERSION_PATCH};
}

ScriptedPlatform::~ScriptedPlatform() {
    // Answers still queued mean the test scripted a dialog that never came.
    const std::size_t unused =
        msgBoxAnswers_.size() + inputBoxAnswers_.size() + openAnswers_.size() + saveAnswers_.size();
    if (unused > 0) {
        ADD_FAILURE() << unused << " scripted dialog answer(s) never asked for";
    }
    // Errors are set aside in `ignored` rather than thrown from the destructor.
    std::error_code ignored;
    std::filesystem::current_path(previousFolder_, ignored);
    std::filesystem::remove_all(folder_, ignored);
}

void ScriptedPlatform::clearQueues() {
    // With the queues empty, the destructor has no leftover answers to report.
    msgBoxAnswers_.clear();
    inputBoxAnswers_.clear();
    openAnswers_.clear();
    saveAnswers_.clear();
}

std::vector<std::string> ScriptedPlatform::callsOf(std::string_view kind) const {
    std::vector<std::string> out;
    for (const std::string& call : calls_) {
        // Matches the text before the first ':', so "busy" finds "busy:on" and "busy:off"; for
        // "beep", find gives npos and the whole call is compared.
        if (call.substr(0, call.find(':')) == kind) {
            out.push_back(call);
        }
    }
    return out;
}

std::filesystem::path ScriptedPlatform::pathOf(const std::string& path) const {
    const std::filesystem::path p(path);
    // A relative path resolves under the temporary folder, e.g. "a.txt" becomes folder_/a.txt; an
    // absolute one is kept.
    return p.is_absolute() ? p : folder_ / p;
}

void ScriptedPlatform::writeFile(const std::string& path, const std::string& bytes) const {
    // A test helper: unlike the platform's own file calls, it logs nothing.
    std::ofstream out(pathOf(path), std::ios::binary);
    out << bytes;
}

std::string ScriptedPlatform::readFile(const std::string& path) const {
    std::ifstream in(pathOf(path), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

MsgResult ScriptedPlatform::msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                   const std::string& title) {
    // The box is logged and kept before an answer is taken, so a test can see it even when the
    // answer fails.
    calls_.push_back("msgBox:" + text);
    msgBoxes_.push_back(MsgBoxCall{text, buttons, icon, title});
    if (msgBoxAnswers_.empty()) {
        // With no answer queued, only a plain Ok box is expected; any other fails and gets the
        // cautious answer, e.g. Cancel for YesNoCancel.
        if (buttons != MsgButtons::Ok) {
            ADD_FAILURE() << "message box \"" << text << "\" asks a question nobody scripted";
        }
        return cautiousAnswer(buttons);
    }
    const MsgResult answer = msgBoxAnswers_.front();
    msgBoxAnswers_.pop_front();
    // A scripted answer that is not a button fails the test but is still returned.
    if (!answers(buttons, answer)) {
        ADD_FAILURE() << "the scripted answer is not a button of message box \"" << text << "\"";
    }
    return answer;
}

std::optional<std::string> ScriptedPlatform::inputBox(const std::string& prompt,
                                                      const std::string& title,
                                                      const std::string& defaultText) {
    calls_.push_back("inputBox:" + prompt);
    inputBoxes_.push_back(InputBoxCall{prompt, title, defaultText});
    // Unlike a message box, an input box always needs a scripted answer; without one the test
    // fails and no text is returned.
    if (inputBoxAnswers_.empty()) {
        ADD_FAILURE() << "input box \"" << prompt << "\" asked with no scripted answer";
        return std::nullopt;
    }
    auto answer = std::move(inputBoxAnswers_.front());
    inputBoxAnswers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPlatform::openFileDialog(const FileDialogRequest& request) {
    calls_.push_back("openFile:" + request.title);
    openRequests_.push_back(request);
    // As with the input box, answers are taken in the order queued, and the request is kept so a
    // test can check its fields.
    if (openAnswers_.empty()) {
        ADD_FAILURE() << "open dialog \"" << request.title << "\" with no scripted answer";
        return std::nullopt;
    }
    auto answer = std::move(openAnswers_.front());
    openAnswers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPlatform::saveFileDialog(const FileDialogRequest& request) {
    calls_.push_back("saveFile:" + request.title);
    saveRequests_.push_back(request);
    // A save dialog with no answer queued fails the test and returns no path.
    if (saveAnswers_.empty()) {
        ADD_FAILURE() << "save dialog \"" << request.title << "\" with no scripted answer";
        return std::nullopt;
    }
    auto answer = std::move(saveAnswers_.front());
    saveAnswers_.pop_front();
    return answer;
}

void ScriptedPlatform::setBusyPointer(bool busy) {
    busy_ = busy;
    // The last state is kept in busy_, and each change is logged.
    calls_.push_back(busy ? "busy:on" : "busy:off");
}

void ScriptedPlatform::beep() {
    calls_.push_back("beep");
}

void ScriptedPlatform::doEvents() {
    calls_.push_back("doEvents");
    // The hook lets a test run its own code each time the program calls doEvents.
    if (doEventsHook_) {
        doEventsHook_();
    }
}

ClockTime ScriptedPlatform::now() {
    calls_.push_back("now");
    // The clock stands still at now_; each read is logged.
    return now_;
}

ClockTime ScriptedPlatform::nowUtc() {
    calls_.push_back("nowUtc");
    using namespace std::chrono;
    // now_ is taken as local time and utcOffsetMinutes_ is subtracted by way of sys_days, so the
    // date rolls over: 00:30 on the first of a month with an offset of 60 gives 23:30 on the last
    // day of the month before.
    const sys_days day = year_month_day(year(now_.year), month(static_cast<unsigned>(now_.month)),
                                        std::chrono::day(static_cast<unsigned>(now_.day)));
    const sys_seconds local = day + hours(now_.hour) + minutes(now_.minute) + seconds(now_.second);
    const sys_seconds utc = local - minutes(utcOffsetMinutes_);
    // floor, not truncation, keeps the time of day within one day even for times before the
    // clock's epoch.
    const sys_days utcDay = floor<days>(utc);
    const year_month_day date(utcDay);
    const hh_mm_ss time(utc - utcDay);
    return ClockTime{static_cast<int>(date.year()),
                     static_cast<int>(unsigned(date.month())),
                     static_cast<int>(unsigned(date.day())),
                     static_cast<int>(time.hours().count()),
                     static_cast<int>(time.minutes().count()),
                     static_cast<int>(time.seconds().count())};
}

bool ScriptedPlatform::fileExists(const std::string& path) {
    calls_.push_back("fileExists:" + path);
    std::error_code error;
    // Only a regular file counts; a folder at the path gives false.
    return std::filesystem::is_regular_file(pathOf(path), error);
}

bool ScriptedPlatform::copyFile(const std::string& from, const std::string& to) {
    calls_.push_back("copyFile:" + from + "|" + to);
    std::error_code error;
    // An existing target is overwritten; the result tells only whether the filesystem set an
    // error.
    std::filesystem::copy_file(pathOf(from), pathOf(to),
                               std::filesystem::copy_options::overwrite_existing, error);
    return !error;
}

bool ScriptedPlatform::deleteFile(const std::string& path) {
    calls_.push_back("deleteFile:" + path);
    std::error_code error;
    const std::filesystem::path p = pathOf(path);
    // Only a regular file is removed; a folder or a missing path gives false.
    return std::filesystem::is_regular_file(p, error) && std::filesystem::remove(p, error);
}

bool ScriptedPlatform::makeFolder(const std::string& path) {
    calls_.push_back("makeFolder:" + path);
    std::error_code error;
    // An existing folder gives false, since create_directory reports that nothing was made.
    return std::filesystem::create_directory(pathOf(path), error);
}

void ScriptedPlatform::makeUnwritable(const std::string& path, Unwritable why,
                                      const std::string& old) {
    // FolderInTheWay puts a folder where the file would go. Any other reason writes the old bytes,
    // then sets writesFail_, which refuses every later write to any path.
    if (why == Unwritable::FolderInTheWay) {
        std::filesystem::create_directory(pathOf(path));
    } else {
        writeFile(path, old);
        writesFail_ = true;
    }
}

bool ScriptedPlatform::writeAllowed(const std::string& path) {
    calls_.push_back("replaceFile:" + path);
    // A set writesLeft_ is a budget: with 1, the first write passes and drops it to 0, and each
    // later one is refused. Each attempt is logged as replaceFile, whichever method made it.
    if (writesLeft_ && *writesLeft_ <= 0) {
        return false;
    }
    if (writesLeft_) {
        --*writesLeft_;
    }
    return !writesFail_;
}

bool ScriptedPlatform::replaceFile(const std::string& path, std::string_view bytes) {
    return writeAllowed(path) && ReplaceFileWhole(pathOf(path).string(), bytes);
}

bool ScriptedPlatform::replaceFileWith(const std::string& path, const FileContent& content) {
    if (!writeAllowed(path)) {
        // On a refused write, the content is still produced, into a sink that refuses every piece,
        // so the producer runs and sees its writes fail.
        content([](std::string_view) { return false; });
        return false;
    }
    return ReplaceFileWhole(pathOf(path).string(), content);
}

namespace {

// Holds a lock for as long as it lives: it adds its path to the platform's list and erases it on
// destruction. It can't be copied, so one object stands for one entry.
class ScriptedLock : public HeldLock {
public:
    ScriptedLock(std::vector<std::string>& held, std::string path)
        : held_(held), path_(std::move(path)) {
        held_.push_back(path_);
    }
    ~ScriptedLock() override { std::erase(held_, path_); }
    ScriptedLock(const ScriptedLock&) = delete;
    ScriptedLock& operator=(const ScriptedLock&) = delete;

private:
    std::vector<std::string>& held_;
    std::string path_;
};

}  // namespace

LockOutcome ScriptedPlatform::lockFile(const std::string& path) {
    if (beforeNextLock_) {
        // exchange clears the hook before calling it, so it runs only once, before anything is
        // logged, and a hook that sets another leaves that one for the next lock.
        std::exchange(beforeNextLock_, nullptr)();
    }
    calls_.push_back("lockFile:" + path);
    // Asking for a path whose lock is held fails the test and gives an empty outcome.
    if (std::ranges::count(locksHeld_, path) > 0) {
        ADD_FAILURE() << "the lock of " << path << " asked for while it is held";
        return {};
    }
    if (locksRefused_) {
        // A refusal gives no lock and passes locksHeldByARunningCopy_ as the outcome's second
        // member.
        return {nullptr, locksHeldByARunningCopy_};
    }
    // The lock adds itself to locksHeld_ and leaves it when the caller drops the outcome.
    return {std::make_unique<ScriptedLock>(locksHeld_, path)};
}

std::string ScriptedPlatform::homeFolder() const {
    return (folder_ / "home").string();
}

bool ScriptedPlatform::startProgram(const std::string& program,
                                    const std::vector<std::string>& arguments) {
    // The start is logged and kept, and startResult_ is returned without running anything.
    calls_.push_back("startProgram:" + program);
    programStarts_.push_back(ProgramStart{program, arguments});
    return startResult_;
}

}  // namespace merivane::testing
