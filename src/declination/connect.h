#pragma once
// Connects the wall-declination board to the application: the main window's
// "Converti" loads the board and shows it modal.

namespace merivane {

class Application;

void ConnectDeclinationBoard(Application& app);

}  // namespace merivane
