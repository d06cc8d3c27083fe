#pragma once
// The board's angle forms: decimal degrees split into degrees, minutes and
// seconds and joined back, and the key filter of its angle boxes.

#include <string>

namespace merivane {

// Splits v (decimal degrees) into whole degrees, whole minutes and seconds
// with their fraction, each carrying v's sign. Minutes are cut from the
// product without rounding and never carry: 10.1 gives 10, 5 and seconds a
// hair below 60.
void GradiDecToSex(double v, double& gradi, double& primi, double& secondi);

// The decimal degrees of (gradi + primi / 60) + secondi / 3600 with exactly
// five decimals and "." as the separator, after the sign text: nothing for
// "+", the text itself otherwise ("-45.50000", "-0.00000"). The parts are
// magnitudes and are not limited to less than 60.
std::string GradiSexToDec(const std::string& segno, double gradi, double primi, double secondi);

// The key the box keeps: keyAscii itself for backspace (8), the digits and
// ".", and "+" and "-" when signs are allowed; 0 (the key is dropped, without
// a beep) for anything else, "," included.
int SoloNumeri(int keyAscii, bool segniAmmessi = false);

}  // namespace merivane
