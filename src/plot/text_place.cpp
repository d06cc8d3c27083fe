#include "plot/text_place.h"

namespace merivane {

TextPlace ShownTextPlace(const RecordTesto& text, double invertX, double invertY,
                         double twipsPerMetre) {
    if (text.Mirrored) {
        return {text.X * invertX, text.Y * invertY};
    }
    double y = text.Y;
    // Written at another scale: the same twips below the block's first line
    // is another distance on the sheet.
    if (text.BlockDrop != 0 && text.BlockScale > 0 && twipsPerMetre != text.BlockScale) {
        y += text.BlockDrop / twipsPerMetre - text.BlockDrop / text.BlockScale;
    }
    return {text.X, y};
}

}  // namespace merivane
