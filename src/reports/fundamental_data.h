#pragma once
// The fundamental data of the dial on report window Form1: the place and the
// plane as typed, the style triangle, the substyle, the eccentricities of
// the day lines, the distances between the dial's construction points, the
// centre and the true time of the substyle; then, for a vertical wall, where
// the solstice and chosen day lines cut the horizon and the line x = 0, and
// for every plane the equinoctial coordinates of the hours.
//
// The report takes no snapshot: it reads its boxes itself and leaves what it
// derives in the dial state (signed latitude, folded declination, unit
// factor, style elevation, substyle hour angle, centre, distances, ...).

namespace merivane {

class ReportSink;
class RunContext;

// The screen writer: reloads Form1 empty and prints the report into it.
void DatiFondamentali(const RunContext& run, ReportSink& window);

// The printer twin: computes the report from the boxes as they stand,
// prints it in black as one document, and shows Form1 with its text kept.
// Form1's menu runs it only while Form1 holds no report.
void StampaDatiFondamentali(const RunContext& run, ReportSink& window);

}  // namespace merivane
