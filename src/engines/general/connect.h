#pragma once
// Connects the general generator to the application: "Esegui" reaches
// GraficaDiretta through the application's services.

namespace merivane {

struct Services;

void ConnectGeneralGenerator(Services& s);

}  // namespace merivane
