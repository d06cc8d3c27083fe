// The compiler answers: invalid use of incomplete type .*class merivane::Form
// An engine takes the main window as a window and looks its latitude box
// up by name.
#include "app/run_context.h"

namespace merivane {

class Form;

double TypedLatitude(const RunContext&, const Form& mainWindow) {
    return mainWindow.find("txtLAT") != nullptr ? 1 : 0;
}

}  // namespace merivane
