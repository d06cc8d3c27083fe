#pragma once
// Connects the dial-data reports and the transformation into the equivalent
// vertical dial to the application: the main window's "Dati" and transform
// buttons reach them through the services, the print menus of Form1 and
// Form10 through the windows' twin hooks. The connectors take the session for
// its report windows: each screen writer is bound to the window it writes
// into, and each twin hook, which a print menu runs only while its window
// shows no report, starts a run of its own on the boxes as they stand when
// the menu is chosen.

namespace merivane {

class Session;

void ConnectDialDataReports(Session& app);

// Connects the hour-line reports (Form2) and the spherical-trigonometry
// table (Form6): the main window's choices reach them through the services,
// the print menus through the windows' twin hooks.
void ConnectHourLineReports(Session& app);

}  // namespace merivane
