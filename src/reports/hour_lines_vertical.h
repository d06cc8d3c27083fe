#pragma once
// The hour-line report of a vertical wall on Form2: the two tables of the
// hour lines' crossings with the chosen lines and their shadow lengths, two
// small tables of where the equinoctial line and the substyle cross the
// chosen lines, and the frame of the hour-line reports. The wall is taken
// as it stands, at the place's latitude and declination.

namespace merivane {

class ReportSink;
class RunContext;

// The screen writer: prints the report below what Form2 shows.
void TabellaOrarieVerticale(const RunContext& run, ReportSink& window);

// The printer twin: computes the report afresh and prints it in the
// window's colours.
void StampaOrarieVerticale(const RunContext& run, ReportSink& window);

}  // namespace merivane
