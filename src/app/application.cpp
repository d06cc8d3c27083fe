#include "app/application.h"

namespace merivane {

Application::Application(Platform& platform) : platform_(platform), mdiForm1(platform) {}

}  // namespace merivane
