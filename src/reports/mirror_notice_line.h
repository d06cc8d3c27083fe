#pragma once
// The line every table prints right under its heading when its dial is
// drawn as the northern twin (app/mirror_notice.h): the table's numbers are
// the twin's, and a maker reading them beside the mirrored dial must change
// the sign of every abscissa.

namespace merivane {

class RunContext;
class ReportOutput;

// Prints that line, in the present colour, when the run's boxes hold a dial
// drawn as its northern twin; nothing otherwise, nor when the latitude box
// cannot be read (no dial is drawn from it then).
void PrintMirrorNotice(const RunContext& run, ReportOutput& out);

}  // namespace merivane
