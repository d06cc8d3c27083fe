#pragma once
// What the benchmarks draw: a started application at the default inputs with
// every line-family box ticked (families of later issues run as empty hooks)
// on a machine that answers at once and prints nothing; and the pairing of a
// measured path with its floor in one benchmark.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/startup.h"
#include "ui/platform.h"

namespace merivane::bench {

// A printer that prints nothing on an A4 page.
class NullPrinter : public Printer {
public:
    double widthTwips() const override { return 11906; }
    double heightTwips() const override { return 16838; }
    void clear(Rgb) override {}
    void line(double, double, double, double, Rgb, int, DrawStyle) override {}
    void point(double, double, Rgb) override {}
    void circle(double, double, double, Rgb, int, double, double, double) override {}
    void box(double, double, double, double, Rgb, int, bool) override {}
    void text(double, double, const std::string&, Rgb) override {}
    double textWidth(const std::string& utf8) const override { return 120.0 * utf8.size(); }
    double textHeight(const std::string&) const override { return 240; }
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

// A machine without dialogs, files or clock: what a run of the generator
// asks of it answers at once.
class QuietPlatform : public Platform {
public:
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
    char decimalSeparator() const override { return '.'; }
    bool fileExists(const std::string&) override { return false; }
    bool copyFile(const std::string&, const std::string&) override { return false; }
    bool deleteFile(const std::string&) override { return false; }
    bool makeFolder(const std::string&) override { return false; }
    std::string homeFolder() const override { return "."; }
    bool startProgram(const std::string&, const std::vector<std::string>&) override {
        return false;
    }
    ProgramInfo programInfo() const override { return {}; }

private:
    NullPrinter printer_;
};

// A started application at the default inputs with every family ticked and
// the hour subdivision of `fraction` (TxtFraz); a density (txtDensity) given
// replaces the default one.
struct DefaultDial {
    explicit DefaultDial(const char* fraction, const char* density = nullptr) {
        Main(app);
        MDIForm1& f = app.mdiForm1;
        for (CheckBox* box :
             {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Equinoziale, &f.ck_Italiche,
              &f.ckTemp, &f.ck_Sustilare, &f.ck_Triangolo, &f.ckZodiac, &f.ckAlt, &f.ck_Lemniscate,
              &f.ck_Orizzonte, &f.ckAsr, &f.CkQibla, &f.ckAssi, &f.ckAz}) {
            box->setValue(CheckBox::kTicked);
        }
        f.TxtFraz.setText(fraction);
        if (density != nullptr) {
            f.txtDensity.setText(density);
        }
    }
    QuietPlatform platform;
    Application app{platform};
};

// Seconds taken by work().
template <typename Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times a measured path and its floor in every iteration (manual time: the
// measured path's), and reports the counter `ratio`, measured time over floor
// time, with the floor's time a run in milliseconds (`floor_ms`).
struct PairedTiming {
    double measured = 0;
    double floor = 0;
    // One iteration's times, in seconds.
    void add(benchmark::State& state, double measuredSeconds, double floorSeconds) {
        state.SetIterationTime(measuredSeconds);
        measured += measuredSeconds;
        floor += floorSeconds;
    }
    void report(benchmark::State& state) const {
        state.counters["ratio"] = floor > 0 ? measured / floor : 0;
        state.counters["floor_ms"] =
            benchmark::Counter(floor * 1000, benchmark::Counter::kAvgIterations);
    }
};

}  // namespace merivane::bench
