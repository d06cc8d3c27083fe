#pragma once
// The data files the program ships beside its executable and reads from the
// working folder: the defaults, the dictionaries and the world outline. A
// working folder that lacks one gets a copy, whole or not at all: a copy cut
// short (a full disk, a file-size limit) would be read as the file for good.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/translator.h"

namespace merivane {

class Platform;

// Their names, as the working folder holds them.
inline constexpr std::array<std::string_view, 5> kShippedDataFiles = {
    "Merivane.dat", "DBC2008.txt", "DBFranceseC2008.txt", "DBIngleseC2008.txt", "mondo.csv",
};

// What copying the shipped files into the working folder gave, by name.
struct DataFilesCopy {
    std::vector<std::string> copied;
    // Shipped files that could not be read or written: the working folder
    // still lacks them, so the next start tries again.
    std::vector<std::string> failed;
};

// Copies into the working folder each shipped file that it lacks and the
// program's folder holds, through the replace-whole writer; files already
// there are left as they are.
DataFilesCopy CopyMissingDataFiles(Platform& platform, const std::string& programFolder);

// Tells the user once, in the language of translate, which shipped files
// could not be copied; nothing when none failed.
void ReportFailedDataCopies(Platform& platform, const std::vector<std::string>& failed,
                            const Translator& translate);

}  // namespace merivane
