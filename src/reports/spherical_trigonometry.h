#pragma once
// The spherical-trigonometry table on Form6: hour by hour, where the tip of
// the orthostyle throws its shadow on the winter and the summer day line of
// five pairs of declinations (the solstices, +-20, +-11.5, the equinox
// twice, and the day line typed in the main window, negated and as typed),
// for a plane of any declination and inclination.

namespace merivane {

class ReportSink;
class RunContext;

// The screen writer: reloads Form6 empty and prints the table into it.
void TabellaTrigonometriaSferica(const RunContext& run, ReportSink& window);

// The printer twin: computes the table afresh and prints it, touching no
// window.
void StampaTrigonometriaSferica(const RunContext& run);

}  // namespace merivane
