#include "runtime/palette.h"

#include <algorithm>
#include <array>
#include <string>

#include "runtime/run_time_error.h"

namespace merivane {

Rgb QBColor(int index) {
    // Red in the lowest byte: 0x000080 is dark red, 0x800000 dark blue.
    static constexpr std::array<Rgb, 16> kPalette = {
        0x000000,  // 0 black
        0x800000,  // 1 blue
        0x008000,  // 2 green
        0x808000,  // 3 cyan
        0x000080,  // 4 red
        0x800080,  // 5 magenta
        0x008080,  // 6 yellow (brown)
        0xC0C0C0,  // 7 white (light grey)
        0x808080,  // 8 grey
        0xFF0000,  // 9 light blue
        0x00FF00,  // 10 light green
        0xFFFF00,  // 11 light cyan
        0x0000FF,  // 12 light red
        0xFF00FF,  // 13 light magenta
        0x00FFFF,  // 14 light yellow
        0xFFFFFF,  // 15 bright white
    };
    if (index < 0 || index >= static_cast<int>(kPalette.size())) {
        throw RunTimeError(RunTimeErrorKind::InvalidArgument,
                           "Palette index out of range: " + std::to_string(index));
    }
    return kPalette[static_cast<std::size_t>(index)];
}

Rgb RGB(int red, int green, int blue) {
    if (red < 0 || green < 0 || blue < 0) {
        throw RunTimeError(RunTimeErrorKind::InvalidArgument, "Negative colour intensity");
    }
    const auto channel = [](int value) { return static_cast<Rgb>(std::min(value, 255)); };
    return channel(red) | channel(green) << 8 | channel(blue) << 16;
}

}  // namespace merivane
