#pragma once
// The Platform on a real desktop through Qt: dialogs, the printer, the
// pointer, the clock, files and starting other programs.

#include <QPointer>
#include <QWidget>
#include <memory>

#include "qt/qt_printer.h"
#include "ui/platform.h"

namespace merivane {

class QtPlatform : public Platform {
public:
    QtPlatform();
    // Puts the normal pointer back when it was left busy.
    ~QtPlatform() override;

    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    // The window that dialogs are centred on and modal to when no window of
    // the program is active (none: the screen).
    void setDialogParent(QWidget* parent) { dialogParent_ = parent; }
    // The window a dialog stands over: the one that asked for it, that is the
    // modal window open (the declination board), else the window of the
    // program the user last activated (a report window whose menu was
    // chosen; a dialog closed meanwhile does not count), else the main window.
    QWidget* dialogParent() const;

    MsgResult msgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                     const std::string& title) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> openFileDialog(const FileDialogRequest& request) override;
    // The default extension is added to a name typed without one.
    std::optional<std::string> saveFileDialog(const FileDialogRequest& request) override;

    Printer& printer() override { return printer_; }
    // The interface's translation of the printer's own texts.
    void setTranslation(Translator translate) { printer_.translate = std::move(translate); }

    // A state, not a count: busy twice and normal once gives the normal pointer.
    void setBusyPointer(bool busy) override;
    void beep() override;
    void doEvents() override;
    ClockTime now() override;
    ClockTime nowUtc() override;
    // The first character of the system's decimal point, '.' when it is not ASCII.
    char decimalSeparator() const override;

    bool fileExists(const std::string& path) override;
    // Overwrites an existing target.
    bool copyFile(const std::string& from, const std::string& to) override;
    // Deletes files only; false when there is no such file.
    bool deleteFile(const std::string& path) override;
    // Makes one folder; false when it exists already or cannot be made.
    bool makeFolder(const std::string& path) override;
    bool replaceFile(const std::string& path, std::string_view bytes) override;
    bool replaceFileWith(const std::string& path, const FileContent& content) override;
    // A lock file of path's name and ".lock" beside it, which names the
    // process holding it and its machine. This machine's is taken over at
    // once where its process has ended and never while it runs; any other
    // (another machine's, one naming this program's own process) once it is
    // two seconds old.
    // Anything else of that name (a folder, a pipe, a device, a link, a file
    // the program may not read or larger than any lock) is not read: no
    // lock, at once. So too where such a thing stands at the name taken
    // while a lock left behind is removed (the lock's and ".rmlock").
    LockOutcome lockFile(const std::string& path) override;
    std::string homeFolder() const override;

    bool startProgram(const std::string& program,
                      const std::vector<std::string>& arguments) override;

    ProgramInfo programInfo() const override;

private:
    class LastActiveWindow;

    QPointer<QWidget> dialogParent_;
    std::unique_ptr<LastActiveWindow> lastActive_;
    QtPrinter printer_{*this};
    bool busy_ = false;
};

}  // namespace merivane
