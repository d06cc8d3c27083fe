#pragma once
// Connects the universal vertical generator to the application: "Esegui"
<<<<<<< HEAD
// reaches Piana_Esegui, the general generator the almucantars, "P" the
// optional sun position, and Piana_Esegui its own curves, all through the
// application's services.
=======
// reaches Piana_Esegui, and the driver the routines of its line families,
// through the application's services.
>>>>>>> main

namespace merivane {

class Application;

void ConnectVerticalGenerator(Application& app);

}  // namespace merivane
