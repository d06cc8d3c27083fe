#pragma once
// What a dial document keeps of the transformation into the equivalent
// vertical dial, so that a transformed dial opened again is the same dial:
// the plane the user entered (the dial as first entered), the equivalent
// wall's difference of longitude and longitude, what the transformation
// read and wrote, and the equivalent wall's exact values. Property elements after the sheet's four,
// each value with every digit it needs to read back to its last bit; a document of a dial that is
// not transformed holds none of them, and reads as before.

#include <optional>
#include <string>
#include <vector>

#include "app/dati_quadrante.h"

namespace merivane {

class DocumentElements;

// Appends the transformed state to the document text while the dial is a
// transformed one (QuadranteTrasformato 1); nothing otherwise.
void AppendTransformedState(std::string& testo, const DatiQuadrante& dati);

// The transformed state a document keeps, as read: each kept value that
// reads as a number, the horizontal flag when it reads, and the exact wall
// when the document keeps a readable one.
struct KeptTransformation {
    std::vector<std::optional<double>> values;  // in the order the document is written
    std::optional<bool> horizontal;
    std::optional<DatiQuadrante::ExactWall> exactWall;
};

// The transformed state the document keeps; nothing for a document of a
// dial that is not transformed, which leaves the dial state as it is. It is
// read before the document's controls are applied and restored after them.
std::optional<KeptTransformation> ReadTransformedState(const DocumentElements& documento);

// Restores the kept state: the dial state becomes the transformed dial it
// was when saved, which the next snapshot keeps while the boxes hold what the
// transformation wrote. A kept value that did not read leaves its field as
// it is.
void ApplyTransformedState(const KeptTransformation& kept, DatiQuadrante& dati);

}  // namespace merivane
