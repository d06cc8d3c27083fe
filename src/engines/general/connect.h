#pragma once
// Connects the general generator to the application: "Esegui" reaches
// GraficaDiretta through the application's services.

namespace merivane {

class Session;

void ConnectGeneralGenerator(Session& app);

}  // namespace merivane
