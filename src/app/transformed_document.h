#pragma once
// What a dial document keeps of the transformation into the equivalent
// vertical dial, so that a transformed dial opened again is the same dial:
// the plane the user entered (the dial as first entered), the equivalent
// wall's difference of longitude and longitude, what the transformation
// read and wrote, and the equivalent wall's exact values. Property elements after the sheet's four,
// each value with every digit it needs to read back to its last bit; a document of a dial that is
// not transformed holds none of them, and reads as before.

#include <string>

namespace merivane {

struct DatiQuadrante;
class DocumentElements;

// Appends the transformed state to the document text while the dial is a
// transformed one (QuadranteTrasformato 1); nothing otherwise.
void AppendTransformedState(std::string& testo, const DatiQuadrante& dati);

// Restores the transformed state the document keeps: the dial state becomes
// the transformed dial it was when saved, which the next snapshot keeps while
// the boxes hold what the transformation wrote. A document without it leaves
// the state as it is. Returns whether the document held one.
bool RestoreTransformedState(const DocumentElements& documento, DatiQuadrante& dati);

}  // namespace merivane
