#pragma once
// The key filter of the main window's numeric boxes.

namespace merivane {

class Platform;

// Backspace and the characters of "0123456789,.-" pass, a comma becoming a
// point; any other key beeps and is dropped (0). "-" and "." pass anywhere and
// any number of times: the box may hold "1-.2", which reads as 1.
int SoloNumeriKey(int keyAscii, Platform& platform);

}  // namespace merivane
