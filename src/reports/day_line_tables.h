#pragma once
// The two tables of a vertical wall computed on its analytic model
// (engines/analytic): the ordinates of four day lines along a range of
// abscissae (Form8), and the points where the hour lines cut four day lines
// (Form7). Both windows keep their text: each table is printed below the
// last. Each table has a screen writer and a printer twin (the window's
// "Stampa" while the window shows no table), which computes the table again
// from the inputs as they then stand; both take their own snapshot and
// deselect the table's option button.

namespace merivane {

class ReportSink;
class RunContext;

// Day lines of +-23.445, +-20, +-11.5 degrees and of txtDelta, every 5 cm
// from txtMinus to txtMax; deselects Option1. The twin shows Form8.
void CoordinateLineeDiurne(const RunContext& run, ReportSink& window);
void StampaCoordinateLineeDiurne(const RunContext& run, ReportSink& window);

// Hour lines from TxtFine down to TxtInizio cut with the day lines of
// txtDelta, 20, 11.5 and 0 degrees; deselects OptInter. The twin touches no
// window.
void TabellaGeometriaAnalitica(const RunContext& run, ReportSink& window);
void StampaGeometriaAnalitica(const RunContext& run);

}  // namespace merivane
