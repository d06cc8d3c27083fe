/*
 * QuietPlatform implements Platform so that nothing waits on a user or touches the disk. Every
 * dialog answers at once: message boxes with Ok, input and file dialogs with no text. Every file
 * operation reports failure, and both clocks read a default ClockTime. The platform owns a
 * NullPrinter, which reports an A4 page and a fixed text size while discarding every drawing call.
 */
#pragma once
// A machine for the benchmarks: no dialogs, files, clock or printing; what a
// run of a generator asks of it answers at once.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/platform.h"

namespace merivane::bench {

// A printer that prints nothing on an A4 page.
class NullPrinter : public Printer {
public:
    // 11906 by 16838 twips is A4: 210 mm is about 8.27 inches, and 8.27 times 1440 twips an inch
    // gives 11906.
    double widthTwips() const override { return 11906; }
    double heightTwips() const override { return 16838; }
    void clear(Rgb) override {}
    void line(double, double, double, double, Rgb, int, DrawStyle) override {}
    void point(double, double, Rgb) override {}
    void circle(double, double, double, Rgb, int, double, double, double) override {}
    void box(double, double, double, double, Rgb, int, bool) override {}
    void text(double, double, const std::string&, Rgb) override {}
    // Width counts 120 twips per UTF-8 byte, so "12:00" measures 600 and a two-byte letter counts
    // twice; every text is 240 twips high.
    double textWidth(const std::string& utf8) const override { return 120.0 * utf8.size(); }
    double textHeight(const std::string&) const override { return 240; }
    // The setters below are ignored, so the position reads 0,0 after any move or printed line.
    double currentX() const override { return 0; }
    double currentY() const override { return 0; }
    void setCurrentX(double) override {}
    void setCurrentY(double) override {}
    void printLine(const std::string&) override {}
    void newPage() override {}
    void endDoc() override {}
    void abortDoc() override {}
    int page() const override { return 0; }
};

// A machine without dialogs, files or clock.
class QuietPlatform : public Platform {
public:
    // Returns Ok whichever buttons are offered.
    MsgResult msgBox(const std::string&, MsgButtons, MsgIcon, const std::string&) override {
        return MsgResult::Ok;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&,
                                        const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> openFileDialog(const FileDialogRequest&) override {
        return std::nullopt;
    }
    std::optional<std::string> saveFileDialog(const FileDialogRequest&) override {
        return std::nullopt;
    }
    Printer& printer() override { return printer_; }
    void setBusyPointer(bool) override {}
    void beep() override {}
    void doEvents() override {}
    ClockTime now() override { return {}; }
    ClockTime nowUtc() override { return {}; }
    // Each file operation returns false or an empty result and writes nothing.
    bool replaceFile(const std::string&, std::string_view) override { return false; }
    bool replaceFileWith(const std::string&, const FileContent&) override { return false; }
    // The decimal separator is always '.', whatever the host's settings.
    char decimalSeparator() const override { return '.'; }
    bool fileExists(const std::string&) override { return false; }
    bool copyFile(const std::string&, const std::string&) override { return false; }
    bool deleteFile(const std::string&) override { return false; }
    bool makeFolder(const std::string&) override { return false; }
    LockOutcome lockFile(const std::string&) override { return {}; }
    // "." names the working directory.
    std::string homeFolder() const override { return "."; }
    bool startProgram(const std::string&, const std::vector<std::string>&) override {
        return false;
    }
    ProgramInfo programInfo() const override { return {}; }

private:
    // Owned by the platform; the reference printer() returns lives as long as it does.
    NullPrinter printer_;
};

}  // namespace merivane::bench
