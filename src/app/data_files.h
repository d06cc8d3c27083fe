#pragma once
// The data files the program ships beside its executable and reads from the
// working folder: the defaults, the dictionaries and the world outline.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace merivane {

class Platform;

// Their names, as the working folder holds them.
inline constexpr std::array<std::string_view, 5> kShippedDataFiles = {
    "Merivane.dat", "DBC2008.txt", "DBFranceseC2008.txt", "DBIngleseC2008.txt", "mondo.csv",
};

// Copies into the working folder each shipped file that it lacks and the
// program's folder holds; files already there are left as they are. Returns
// the names copied.
std::vector<std::string> CopyMissingDataFiles(Platform& platform, const std::string& programFolder);

}  // namespace merivane
