#pragma once
// The data of the equivalent vertical dial on report window Form10, once the
// dial has been transformed: the vertical wall with the same dial (its
// latitude, declination, horizon and longitude), the times and angles of its
// substyle and noon line, where its solstice lines cut the horizon and the
// line x = 0, and the dial as first entered.
//
// The report takes no snapshot. It works from the dial the transformation
// took (QuadranteIniziale and the degrees it kept, TrasformazioneLetta), so
// a snapshot taken between the transformation and the report, which reads
// the equivalent wall from the boxes, changes nothing in it.

namespace merivane {

class ReportSink;
class RunContext;

// The screen writer: reloads Form10 empty and prints the report into it.
void DatiQuadranteEquivalente(const RunContext& run, ReportSink& window);

// The printer twin: computes the report again, prints it in black as one
// document, and shows Form10 with its text kept.
void StampaDatiQuadranteEquivalente(const RunContext& run, ReportSink& window);

}  // namespace merivane
