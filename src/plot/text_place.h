#pragma once
// Where the plot control shows a stored text. Texts keep their size on the
// output whatever the scale, so a text block (lines written one below the
// other) keeps its lines one text line apart at any scale: each line stands
// the twips it was written below the block's first line, measured from that
// line's place. A line's label stands where the invert factors put its
// line's place, as the line does; every other text stays where it was
// written.

#include "plot/display_lists.h"

namespace merivane {

// The pen of the text output: the place of the next text written alone
// (world metres, y downwards) and how far that place lies below the first
// line of the block the text continues (twips).
struct TextPen {
    double x = 0, y = 0;
    double blockDrop = 0;
};

// World metres, y downwards.
struct TextPlace {
    double x = 0, y = 0;
};

// The place of `text` under the invert factors, on an output of
// twipsPerMetre (the present scale).
TextPlace ShownTextPlace(const RecordTesto& text, double invertX, double invertY,
                         double twipsPerMetre);

}  // namespace merivane
