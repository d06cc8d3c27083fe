#pragma once
// A report pair: the screen writer prints a report into its report window;
// its printer twin, started from a window's print menu, computes the same
// report afresh from the inputs as they then stand and prints it on the
// platform's printer. Both run one writer (report_output.h); what differs is
// settled here, once for every report:
//
// - The screen writer starts its report with the window's beginReport: a
//   window that reloads empty is emptied and shown, one that prints below
//   keeps what it shows. The window comes from the report's connector as a
//   ReportSink (app/report_sink.h): the writers see its text, not the window.
// - A twin never calls beginReport: it runs inside a window's own print
//   menu, and printing must not cost the user the report on the screen. It
//   loads and shows the window its policy names (keeping its text), or
//   touches no window.
// - A twin prints in the report's colours or all in black, as its policy
//   says. Its text is written whole before anything reaches the printer,
//   then sent as one document and ended (printed_document.h). A writer that
//   writes nothing at all, not even an empty line, sends no document: a
//   report whose guard stops it prints nothing.
// - Any printer failure aborts that document and is reported once, in
//   AbandonReportPrint; what the writer wrote into the dial state stays.
//
// A print menu whose window shows its report may print that text instead,
// as the window shows it (PrintShownReport): the same document, colours and
// failures as the twin's, with nothing computed again.

#include <functional>

#include "reports/printed_document.h"
#include "ui/translator.h"

namespace merivane {

class Platform;
class PrintBuffer;
class RunContext;
class ReportOutput;
class ReportSink;

using ReportWriter = std::function<void(const RunContext&, ReportOutput&)>;

struct TwinPolicy {
    using Colours = ReportColours;

    // Loaded and shown before the report is printed; none: no window is
    // touched.
    ReportSink* window = nullptr;
    Colours colours = Colours::Black;
};

// The screen writer of a pair: begins the report on window, then runs writer
// into it.
void RunScreenWriter(const RunContext& run, ReportSink& window, const ReportWriter& writer);

// The printer twin of a pair.
void RunPrinterTwin(const RunContext& run, const TwinPolicy& policy, const ReportWriter& writer);

// Prints shown, the text of the policy's window, as a twin would print the
// report it holds; the window is loaded and shown with its text kept.
void PrintShownReport(Platform& platform, const Translator& translate, const TwinPolicy& policy,
                      const PrintBuffer& shown);

}  // namespace merivane
