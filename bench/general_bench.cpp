// The general generator at the default inputs, every line-family box ticked
// (families of later issues run as empty hooks), and the redraw of what it
// stored (Refresh: every display-list record drawn again through the plot
// control's device mapping and clipping onto its picture).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/startup.h"
#include "engines/general/driver.h"
#include "ui/platform.h"

namespace {

using namespace merivane;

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
    bool replaceFile(const std::string&, std::string_view) override { return false; }
    std::string homeFolder() const override { return "."; }
    bool startProgram(const std::string&, const std::vector<std::string>&) override {
        return false;
    }
    ProgramInfo programInfo() const override { return {}; }

private:
    NullPrinter printer_;
};

// A started application at the default inputs with every family ticked and
// the hour subdivision of `fraction`.
struct DefaultDial {
    explicit DefaultDial(const char* fraction) {
        Main(app);
        MDIForm1& f = app.mdiForm1;
        for (CheckBox* box :
             {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Equinoziale, &f.ck_Italiche,
              &f.ckTemp, &f.ck_Sustilare, &f.ck_Triangolo, &f.ckZodiac, &f.ckAlt, &f.ck_Lemniscate,
              &f.ck_Orizzonte, &f.ckAsr, &f.CkQibla, &f.ckAssi, &f.ckAz}) {
            box->setValue(CheckBox::kTicked);
        }
        f.TxtFraz.setText(fraction);
    }
    QuietPlatform platform;
    Application app{platform};
};

void BM_GraficaDiretta(benchmark::State& state, const char* fraction) {
    std::size_t lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto dial = std::make_unique<DefaultDial>(fraction);
        state.ResumeTiming();
        GraficaDiretta(dial->app);
        state.PauseTiming();
        lines = dial->app.frmIX.daZoza1.lists().ListaLinee.size() - 1;
        dial.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK_CAPTURE(BM_GraficaDiretta, halves, "2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraficaDiretta, quarters, "4")->Unit(benchmark::kMillisecond);

void BM_ReplayDisplayLists(benchmark::State& state, const char* fraction) {
    DefaultDial dial(fraction);
    GraficaDiretta(dial.app);
    daZoza& plot = dial.app.frmIX.daZoza1;
    for (auto _ : state) {
        plot.Refresh();
    }
    state.counters["lines"] = static_cast<double>(plot.lists().ListaLinee.size() - 1);
}
BENCHMARK_CAPTURE(BM_ReplayDisplayLists, halves, "2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplayDisplayLists, quarters, "4")->Unit(benchmark::kMillisecond);

}  // namespace
