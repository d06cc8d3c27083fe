#pragma once
// Connects the wall-declination board to the application: the main window's
// "Converti" loads the board and shows it modal.

namespace merivane {

class Session;
class frmDeclin;

void ConnectDeclinationBoard(Session& app, frmDeclin& board);

}  // namespace merivane
