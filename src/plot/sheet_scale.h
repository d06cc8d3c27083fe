#pragma once
// The scales a sheet may be shown at, and the smallest one that keeps the
// plot picture inside the 16-bit range of its scroll bars.

#include <array>
#include <cstdint>

namespace merivane {

// Twips per metre at 1:1 (567 twips a centimetre, not the exact 56692.9).
inline constexpr double TwipPerMetro = 56700.0;

// The largest sheet side in metres; a larger size is stored as this.
inline constexpr double kMaxSheetSide = 15.0;

// An origin (ShiftX, ShiftY, metres from the sheet's left or top edge)
// that the sheet can take: one so far off that the sheet's corners, in the
// millimetres of a DXF file, would pass the largest number is refused.
bool OriginInRange(double metres);

// The scale denominators of the scale list, "1:1" to "1:100".
inline constexpr std::array<std::int16_t, 8> kScales{1, 2, 3, 4, 5, 10, 20, 100};

// The smallest scale denominator for a sheet whose larger side is m metres:
// the larger side of the picture then stays below 32000 twips. 0 for a
// negative m.
std::int16_t ScalaMinimaFor(double m);

}  // namespace merivane
