#pragma once
// Connects the universal vertical generator to the application: "Esegui"
// reaches Piana_Esegui, and the driver the routines of its line families,
// through the application's services.

namespace merivane {

class Application;

void ConnectVerticalGenerator(Application& app);

}  // namespace merivane
