#pragma once
// The hour-line report of a vertical wall on the equator, on Form2. A wall
// facing due south lies in the plane of the equator: its hour lines run
// through the foot of the orthostyle and its day lines are circles about
// it. Any other wall has its substyle on the horizon and its equinoctial
// line upright. Both tables, then two notes and the frame of the hour-line
// reports.

namespace merivane {

class ReportSink;
class RunContext;

// The screen writer: prints the report below what Form2 shows.
void TabellaOrarieLatZero(const RunContext& run, ReportSink& window);

// The printer twin: computes the report afresh and prints it in the
// window's colours.
void StampaOrarieLatZero(const RunContext& run, ReportSink& window);

}  // namespace merivane
