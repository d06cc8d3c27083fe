#pragma once
// Connects the main window's controls to their handlers: every command,
// menu entry, option box and the inclination box. A handler runs through the
// event entry of its control, so a run-time error inside it stops that
// handler only.

namespace merivane {

class Session;

void ConnectMainWindow(Session& app);

// Connects the services the shell itself provides: the dictionary lookup,
// the About box, the notice window and the defaults file.
void ConnectShellServices(Session& app);

}  // namespace merivane
