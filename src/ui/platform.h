#pragma once
// Everything the program asks of the machine it runs on: message boxes, the
// input box, file dialogs, the printer, the pointer, the beep, the clock,
// files, starting another program and the program's own identity. The Qt
// layer implements it for real; tests use ScriptedPlatform.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/run_time_error.h"
#include "ui/file_content.h"
#include "ui/surface.h"

namespace merivane {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    std::string title;
    std::string filter;            // "Description|*.ext|Other|*.*" pairs, as the forms write them
    std::string defaultExtension;  // without the dot, e.g. "mvd"
    std::string initialFolder;
    std::string fileName;  // proposed name
};

struct ClockTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0;
};

struct ProgramInfo {
    std::string title;
    std::string description;
    int major = 0, minor = 0, revision = 0;
};

// What a printer's drawing throws when the user cancels the choice of where a
// new document goes: the user's choice, not a failure, so nothing is printed
// and nothing is reported. It is a RunTimeError, so a routine that contains
// run-time errors contains a cancel too.
class PrintCancelled : public RunTimeError {
public:
    PrintCancelled() : RunTimeError(RunTimeErrorKind::Other, "Printing cancelled") {}
};

// What a printer throws when the file it prints into cannot be replaced (a
// full disk, a file-size limit, a path that is not a regular file): a failed
// save, told as every failed save is, with the file's name. The old file is
// as it was.
class CannotWriteFile : public RunTimeError {
public:
    explicit CannotWriteFile(std::string path)
        : RunTimeError(RunTimeErrorKind::FileError, "Cannot write " + path),
          path_(std::move(path)) {}
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// What a printer throws when the document could not be printed on it: told
// with the printer's name, which reads the same in every language.
class PrintFailed : public RunTimeError {
public:
    explicit PrintFailed(std::string printer)
        : RunTimeError(RunTimeErrorKind::FileError, "Cannot print to " + printer),
          printer_(std::move(printer)) {}
    const std::string& printer() const { return printer_; }

private:
    std::string printer_;
};

// The printer: a surface of one page (its paper size in twips) plus what
// printing text and documents needs. Nothing is printed until something is
// drawn, which starts the document (and may throw PrintCancelled); endDoc
// sends the document, abortDoc throws it away.
class Printer : public Surface {
public:
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    virtual void setCurrentX(double twips) = 0;
    virtual void setCurrentY(double twips) = 0;
    // Prints one line of text in the printer's own font at the current
    // position, then moves to the start of the next line.
    virtual void printLine(const std::string& utf8) = 0;
    virtual void newPage() = 0;
    virtual void endDoc() = 0;
    virtual void abortDoc() = 0;
    // 0 before anything is printed in the current document, then 1, 2, ...
    virtual int page() const = 0;
};

// A lock that instances of the program take in turn, held until this is
// destroyed.
class HeldLock {
public:
    virtual ~HeldLock() = default;
};

// A lock asked for: held until `held` is destroyed, or none and why.
struct LockOutcome {
    std::unique_ptr<HeldLock> held;
    // None because another copy of the program that still runs held it past
    // the wait, which only waiting for that copy to end cures.
    bool heldByARunningCopy = false;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Modal dialogs. A title of "" shows the program's title.
    virtual MsgResult msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                             const std::string& title) = 0;
    // Cancel gives nothing; OK gives the text, possibly empty.
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
    // Cancel gives nothing.
    virtual std::optional<std::string> openFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFileDialog(const FileDialogRequest& request) = 0;

    virtual Printer& printer() = 0;

    virtual void setBusyPointer(bool busy) = 0;
    virtual void beep() = 0;
    // Lets pending window events run once.
    virtual void doEvents() = 0;
    // The clock in local time.
    virtual ClockTime now() = 0;
    // The clock in universal time (UTC).
    virtual ClockTime nowUtc() = 0;
    // The decimal separator of the user's number settings ("a number joined
    // to a text" uses it).
    virtual char decimalSeparator() const = 0;

    // Files: paths are as the program names them, relative ones to the working
    // folder (the process's current folder).
    virtual bool fileExists(const std::string& path) = 0;
    virtual bool copyFile(const std::string& from, const std::string& to) = 0;
    virtual bool deleteFile(const std::string& path) = 0;
    virtual bool makeFolder(const std::string& path) = 0;
    // Replaces the file whole with bytes (creates it when missing): they go
    // to a new file in the same folder, renamed over the old one only when
    // every byte was written. False when the write failed; the old file is
    // then as it was.
    virtual bool replaceFile(const std::string& path, std::string_view bytes) = 0;
    // The same with the bytes that content writes, chunk by chunk, to the new
    // file; false, and the old file as it was, also when content fails.
    virtual bool replaceFileWith(const std::string& path, const FileContent& content) = 0;
    // Takes the lock of the file at path, shared by every instance of the
    // program, waiting a few seconds while another instance holds it; it is
    // held until the result is destroyed. None when it cannot be had: the
    // folder refuses it, what stands in its place is no lock of the
    // program's (which is not waited for), or another holds it past the
    // wait. A lock whose holder ended without giving it back is taken, so
    // that no start hangs on a program that was killed; one whose holder
    // still runs on this machine never is, however long it has held it.
    virtual LockOutcome lockFile(const std::string& path) = 0;
    // The user's home folder, where drive paths such as "c:\MVDXF" are mapped.
    virtual std::string homeFolder() const = 0;

    // Starts a program directly (no shell); false when it could not start.
    virtual bool startProgram(const std::string& program,
                              const std::vector<std::string>& arguments) = 0;

    virtual ProgramInfo programInfo() const = 0;
};

}  // namespace merivane
