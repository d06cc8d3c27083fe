#pragma once
// The hour-line report of an inclined plane on Form2: for every hour line,
// from the end hour back to the start hour, where it crosses the chosen
// lines y = y0 and x = x0 (first table) and y = y1 and x = x1 (second), and
// the shadow lengths along it from the dial centre to the day lines of
// +-delta and to the equinoctial line; then where the equinoctial line and
// the substyle cross the chosen lines, and the frame of the hour-line
// reports. The plane is treated as the vertical wall that carries the same
// dial; the report leaves that wall's latitude, declination and longitude
// difference in the dial state.

namespace merivane {

class ReportSink;
class RunContext;

// The screen writer: prints the report below what Form2 shows.
void TabellaOrarieInclinato(const RunContext& run, ReportSink& window);

// The printer twin: computes the report afresh and prints it in black.
void StampaOrarieInclinato(const RunContext& run, ReportSink& window);

}  // namespace merivane
