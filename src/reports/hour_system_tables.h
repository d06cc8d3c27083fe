#pragma once
// The hour-system intercept tables: where the Italic, Babylonian and
// temporary hour lines meet the solstice day lines and the chosen lines
// x0, y0, x1, y1. Each table has a screen writer, which reloads its report
// window empty and prints into it, and a printer twin (the window's "Stampa"
// while the window shows no table) that computes the table again from the
// inputs as they then stand and prints it as one document. Both take their
// own snapshot and deselect the table's option button; a dial first entered
// at latitude 0 gives an empty window and prints nothing.

namespace merivane {

class ReportSink;
class RunContext;

// Italic hours on Form9; deselects OptIta and OptBab.
void CoordinateItaliche(const RunContext& run, ReportSink& window);
void StampaCoordinateItaliche(const RunContext& run);

// Babylonian hours on Form4; deselects OptIta and OptBab.
void CoordinateBabiloniche(const RunContext& run, ReportSink& window);
void StampaCoordinateBabiloniche(const RunContext& run);

// Temporary hours on Form3, hours 0 to 12 whatever the hour boxes hold;
// deselects OptTEMP.
void CoordinateTemporarie(const RunContext& run, ReportSink& window);
void StampaCoordinateTemporarie(const RunContext& run);

}  // namespace merivane
