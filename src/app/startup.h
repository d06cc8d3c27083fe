#pragma once
// Start-up and closing: Main, the main window's load and its closing by the
// user, and the placing of the drawing origin that "Grafica analitica" shares
// with them.

namespace merivane {

class Session;

// The program's start: loads and shows the main window, loads the defaults a
// second time, shows the plot window, sizes the sheet for the latitude, takes
// the scale at which the frame of the chosen lines fits the plot window
// around the origin, and scrolls the plot picture to show the origin.
void Main(Session& app);

// The main window's load: the plot window with a tenfold sheet, the input
// list at its top, the defaults, the translation, and the states that the
// loaded inclination sets.
void MDIForm_Load(Session& app);

// The user closes the main window: refused while it takes no input (page
// cells printing); otherwise the plot window closes first and may refuse (a
// document is open). Returns whether the main window may close.
bool CloseMainWindow(Session& app);

// The drawing origin at half the sheet width and at the sheet height divided
// by DivisoreOrigineY (metres, read back from the plot control).
void PlacePlotOrigin(Session& app);

}  // namespace merivane
