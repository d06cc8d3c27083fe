#pragma once
// A report pair: the screen writer prints a report into its report window;
// its printer twin, started from the print menu of a window that shows no
// report, computes the same report afresh from the inputs as they then stand
// and prints it on the platform's printer. Both run one writer
// (report_output.h); what differs is settled here, once for every report:
//
// - The screen writer starts its report with the window's beginReport: a
//   window that reloads empty is emptied and shown, one that prints below
//   keeps what it shows. The window comes from the report's connector as a
//   ReportSink (app/report_sink.h): the writers see its text, not the window.
// - The screen writer leaves with the window how its report goes on paper:
//   the window's print menu prints what the window shows as the twin prints
//   its own (its policy, document and failures), nothing computed again, so
//   that the paper is the report on the screen whatever the boxes hold since
//   ("Trasforma" writes another plane into them). A window that prints below
//   prints all it shows, as the twin of the report begun last would.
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

#include <functional>

#include "reports/printed_document.h"

namespace merivane {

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

// The screen writer of a pair: begins the report on window, keeps with it
// how the report goes on paper (policy, the twin's), then runs writer into
// it.
void RunScreenWriter(const RunContext& run, ReportSink& window, const TwinPolicy& policy,
                     const ReportWriter& writer);

// The printer twin of a pair.
void RunPrinterTwin(const RunContext& run, const TwinPolicy& policy, const ReportWriter& writer);

}  // namespace merivane
