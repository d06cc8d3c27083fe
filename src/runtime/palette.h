#pragma once
// The 16-colour palette and explicit colours as the canvas's RGB values.

#include "runtime/colour.h"

namespace merivane {

// The colour of palette index 0..15 (0 black, 1 blue, ... 15 bright white).
// An index outside 0..15 throws RunTimeError (InvalidArgument).
Rgb QBColor(int index);

// The colour of red, green and blue intensities 0..255; an intensity above 255 counts
// as 255, a negative one throws RunTimeError (InvalidArgument).
Rgb RGB(int red, int green, int blue);

}  // namespace merivane
