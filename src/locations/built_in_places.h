#pragma once
// The 164 named places that "P" marks on the dial: cities, islands, a lake
// and a mountain, ordered from east to west.

#include <array>
#include <string_view>

namespace merivane {

struct BuiltInPlace {
    std::string_view name;  // as drawn; "Helena " keeps its blank
    double longitude;       // degrees, west positive, as txtLonG takes it
    double latitude;        // degrees, north positive
};

inline constexpr int kBuiltInPlaceCount = 164;

// Index 0 "Wellington" to 163 "Midway Island", longitude ascending; the
// main window's boxes txtEAST and txtWest choose a range of indices.
extern const std::array<BuiltInPlace, kBuiltInPlaceCount> kBuiltInPlaces;

}  // namespace merivane
