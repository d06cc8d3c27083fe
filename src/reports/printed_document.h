#pragma once
// A report on paper: the text a printer twin wrote, sent to the platform's
// printer as one document, and the one place where a report's printing that
// fails ends.

#include "runtime/print_buffer.h"
#include "ui/translator.h"

namespace merivane {

class Platform;
class Printer;
class RunTimeError;

// Space left free around the text on every page, twips (1 cm).
inline constexpr double kReportPageMargin = 567;

// The colours a report goes on paper in: those it was written in, or all
// black.
enum class ReportColours { Kept, Black };

// Prints text on printer and ends the document. Each line goes below the
// last in the printer's fixed-pitch font; each run of a line starts at its
// column (columns are character widths, so the 14-column print zones line
// up) in its own colour, or in black where colours says so; a line wider
// than the page goes on over the next lines, broken at a blank where it can
// be and continued a few columns in, so that no digit is lost at the
// paper's edge; a paragraph's line is broken at whole words to the width
// between the margins, measured in the printer's font, each of its lines at
// the margin; a line that would pass the bottom margin starts a new page.
// The open line, when it holds text, is printed as the last line.
// Throws the printer's RunTimeError when it fails; the document is then left
// open for the caller to abort.
void PrintDocument(Printer& printer, const PrintBuffer& text,
                   ReportColours colours = ReportColours::Kept);

// Prints text on the platform's printer as one document in colours, unless
// it is empty (a report its guard stopped prints nothing); a failure or a
// cancel ends in AbandonReportPrint.
void PrintReport(Platform& platform, const PrintBuffer& text, ReportColours colours,
                 const Translator& translate);

// A report's printing failed: throws the document away and tells the user
// once, as the plot window's printing does (ReportPrintFailure, its file
// message through translate); a print the user cancelled (PrintCancelled)
// is thrown away without a word. Every report's printing (PrintReport) ends
// a failure here and nowhere else.
void AbandonReportPrint(Platform& platform, const RunTimeError& error,
                        const Translator& translate = {});

}  // namespace merivane
