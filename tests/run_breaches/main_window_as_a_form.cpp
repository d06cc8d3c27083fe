// The compiler answers: a routine of a run sees no control nor window
// An engine takes the main window as a window and looks its latitude box
// up by name.
#include "app/run_context.h"
#include "ui/form.h"

namespace merivane {

double TypedLatitude(const RunContext&, const Form& mainWindow) {
    return mainWindow.find("txtLAT") != nullptr ? 1 : 0;
}

}  // namespace merivane
