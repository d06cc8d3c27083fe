/*
 * Adapts a report window and a print buffer to ReportOutput so that one writer serves both sides
 * of a pair. The screen writer begins the window's report, hands the window a paper-print
 * callback, then writes straight into the window. That callback later prints whatever text the
 * window shows, under the twin's policy. The twin writes into a DocumentOutput and passes the
 * finished buffer to PrintReport only once the writer returns, so nothing reaches the printer
 * before the whole text exists.
 */
#include "reports/report_pair.h"

#include "app/report_sink.h"
#include "app/run_context.h"
#include "reports/printed_document.h"
#include "reports/report_output.h"
#include "runtime/palette.h"

namespace merivane {

namespace {

// Forwards each call to the window at once; palette indices become colours through QBColor, as in
// DocumentOutput.
class WindowOutput : public ReportOutput {
public:
    explicit WindowOutput(ReportSink& window) : window_(window) {}
    Target target() const override { return Target::Window; }
    void Print(const Items& items) override { window_.Print(items); }
    void PrintParagraph(const std::string& text, const std::vector<std::string>& names) override {
        window_.PrintParagraph(text, names);
    }
    void ForeColor(int paletteIndex) override { window_.ForeColor(QBColor(paletteIndex)); }

private:
    ReportSink& window_;
};

// The twin's report, kept whole until it is sent to the printer.
class DocumentOutput : public ReportOutput {
public:
    Target target() const override { return Target::Printer; }
    void Print(const Items& items) override { text_.Print(items); }
    void PrintParagraph(const std::string& text, const std::vector<std::string>& names) override {
        text_.PrintParagraph(text, names);
    }
    void ForeColor(int paletteIndex) override { text_.ForeColor(QBColor(paletteIndex)); }
    const PrintBuffer& text() const { return text_; }

private:
    PrintBuffer text_;
};

// Prints shown, the text of a report's window, as the report's twin prints
// the text it writes; the policy's window is loaded and shown with its text
// kept.
void PrintShownReport(Platform& platform, const Translator& translate, const TwinPolicy& policy,
                      const PrintBuffer& shown) {
    if (policy.window != nullptr) {
        policy.window->showReport();
    }
    PrintReport(platform, shown, policy.colours, translate);
}

}  // namespace

void RunScreenWriter(const RunContext& run, ReportSink& window, const TwinPolicy& policy,
                     const ReportWriter& writer) {
    window.beginReport();
    // The platform is captured by reference and must outlive the window's use of the callback; the
    // translator and policy are copies taken now.
    window.keepPaperPrint(
        [&platform = run.platform, translate = run.translator(), policy](const PrintBuffer& shown) {
            PrintShownReport(platform, translate, policy, shown);
        });
    WindowOutput out(window);
    writer(run, out);
}

void RunPrinterTwin(const RunContext& run, const TwinPolicy& policy, const ReportWriter& writer) {
    if (policy.window != nullptr) {
        policy.window->showReport();
    }
    // Holds the twin's whole text; a writer that wrote nothing leaves it empty, and PrintReport
    // then starts no document.
    DocumentOutput out;
    writer(run, out);
    PrintReport(run.platform, out.text(), policy.colours, run.translator());
}

}  // namespace merivane
