#pragma once
// The colour value every drawing call carries.

#include <cstdint>

namespace merivane {

// 24-bit colour, red in the lowest byte, green in the middle, blue highest.
using Rgb = std::uint32_t;

}  // namespace merivane
