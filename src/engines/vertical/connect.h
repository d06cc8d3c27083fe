#pragma once
// Connects the universal vertical generator to the application: "Esegui"
// reaches Piana_Esegui, the driver the routines of its line families and
// curves, the general generator the almucantars and "P" the optional sun
// position, all through the application's services.

namespace merivane {

struct Services;

void ConnectVerticalGenerator(Services& s);

}  // namespace merivane
