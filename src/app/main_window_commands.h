#pragma once
// The command buttons and menu entries of the main window: each reads a few
// controls, may write back into the controls or the dial state, and starts a
// routine of the application's services (app.services). Every command that
// draws first shows the plot window again when the user closed it.

namespace merivane {

class Session;
class RunContext;

// The first part of "Esegui" and "Grafica analitica": keeps the typed
// latitude (LatitudineDigitata), and the hemisphere the run's real sky draws
// the dial in and the plane drawn, for the marks added later to the drawing
// (KeepLastDrawing), and tells the
// user of a dial drawn as its northern twin to mirror it with the plot
// window's X-inversion button once it is drawn (MirrorDrawingNotice): the
// generators draw the northern dial of the same |latitude|. txtLAT keeps
// what was typed, so a second run draws the same dial. Returns true for such
// a twin.
bool HemisphereStep(const RunContext& run);

// "Esegui": the hemisphere step, then Piana_Esegui for a vertical plane with
// CkUNI ticked whose wall lies north of the equator (or on it);
// GraficaDiretta otherwise. Last, the plot picture scrolls to show the
// origin. A Qibla place that the generator would take and that names no
// place stops it first.
void cmdRun_Click(Session& app);
// "Esegui" for a command that goes on once the dial is drawn: true where a
// generator drew it, false where the general generator refuses a
// transformed level plane ("Funzione disabilitata") and draws nothing.
bool DrawDial(Session& app);
// "Grafica analitica": DivisoreOrigineY := 3.33333, the plot origin moved,
// the hemisphere step, then GraficaAnalitica for a vertical plane; last, the
// plot picture scrolls to show the origin.
void cmdEqui_Click(Session& app);
// "Dati": the equivalent-dial report once the dial was transformed, else the
// fundamental data.
void cmdData_Click(Session& app);
// The transform button: the equivalent vertical dial replaces the inclined
// one in the boxes; the Qibla, almucantar and Asr boxes are unticked and
// disabled while the dial stays the transformed one.
void cmdTrasforma_Click(Session& app);
// "!": the current inputs become the keyed defaults.
void cmdSave_Click(Session& app);
// "Load..": loads the world outlines, then enables the country list and
// "Plot" whether or not the file could be read.
void cmdStati_Click(Session& app);
// "Plot": draws the chosen country.
void cmdPlot_Click(Session& app);
// "P", on every change of punto: the cities with "F" ticked, else the
// optional sun or moon position. The routine unticks punto when it has
// drawn, and so does a refused run; that change does not run the routine a
// second time.
void punto_Click(Session& app);
// "su Merivane": the About box, modal.
void M_about_Click(Session& app);
// "Converti": the wall-declination board, modal.
void mnuAusiliaria_Click(Session& app);
// "Avviso": the notice window, modeless.
void mnuAvviso_Click(Session& app);

}  // namespace merivane
