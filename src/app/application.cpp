/*
 * Constructs the application, then wires its main window and shell services once every member
 * exists.
 */
#include "app/application.h"

#include "app/main_window_events.h"

namespace merivane {

Application::Application(Platform& platform) : platform_(platform), mdiForm1(platform) {
    ConnectMainWindow(*this);
    ConnectShellServices(*this);
}

}  // namespace merivane
