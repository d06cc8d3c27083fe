#pragma once
// GraficaAnalitica: the analytic-geometry engine, which draws the dial of a
// vertical wall from the equations of its lines ("Grafica analitica").

namespace merivane {

class RunContext;
struct Services;

// Works on the run's record of the main window's boxes (DialInputs): shows
// its status text, then draws the dial of |txtLAT| (a southern dial as its
// northern twin, as the run's real sky says), under the hourglass:
// copies the canvas origin into PlotShiftX/Y, draws the axes when ckAssi is
// ticked, sets the unit factor, takes the snapshot and the fundamental
// angles, brings Ortostilo into metres, then the astronomical hour lines
// (chkOreAstronomiche), the noon line, the txtDelta day line, the fixed day
// lines (Ck_DayLightCurves), the substyle (ck_Sustilare), the equinoctial
// line (ck_Equinoziale), the horizon and style construction, the solstice
// and horizon texts, the Italic (ck_Italiche) and Babylonian
// (ck_babiloniche) hours, the analemma (ck_Lemniscate) and last the frame.
// Nothing is cleared first. Where the fundamental angles cannot be formed
// no line of the dial is drawn, only the axes and the frame. A run-time
// error inside a line family ends that family only.
void GraficaAnalitica(const RunContext& run);

// Connects the engine to "Grafica analitica" through the application's
// services.
void ConnectAnalyticEngine(Services& services);

}  // namespace merivane
