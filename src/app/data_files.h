#pragma once
// The data files the program ships beside its executable and reads from the
// working folder: the defaults, the dictionaries and the world outline. A
// working folder that lacks one gets a copy, and one that holds a file an
// earlier build shipped gets this build's, each whole or not at all: a copy
// cut short (a full disk, a file-size limit) would be read as the file for
// good. The defaults file is the user's once copied, and so is a file the
// user changed: they stay as they are.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/translator.h"

namespace merivane {

class Dizionario;
class Platform;

// The defaults: copied when missing, never replaced.
inline constexpr std::string_view kDefaultsFile = "Merivane.dat";
// The active dictionary, a copy of the language source chosen in "Lingua".
inline constexpr std::string_view kActiveDictionary = "DBC2008.txt";
inline constexpr std::string_view kFrenchSource = "DBFranceseC2008.txt";
inline constexpr std::string_view kEnglishSource = "DBIngleseC2008.txt";

// Their names, as the working folder holds them, with the world outline's.
inline constexpr std::array<std::string_view, 5> kShippedDataFiles = {
    kDefaultsFile, kActiveDictionary, kFrenchSource, kEnglishSource, "mondo.csv",
};

// What bringing the working folder's data files up to this build gave, by name.
struct DataFilesUpdate {
    // Missing, now copied.
    std::vector<std::string> copied;
    // An earlier build's, now this build's.
    std::vector<std::string> replaced;
    // Shipped files that could not be read or written: the working folder
    // still lacks them or holds the earlier build's, so the next start tries
    // again.
    std::vector<std::string> failed;
    // Changed since a build shipped them: the user's, kept as they are.
    std::vector<std::string> kept;
};

// Copies into the working folder each shipped file that it lacks and the
// program's folder holds, and replaces each that an earlier build shipped by
// this build's from the program's folder (the active dictionary by this
// build's source of its language), through the replace-whole writer.
DataFilesUpdate UpdateDataFiles(Platform& platform, const std::string& programFolder);

// Whether bytes are a version of the named data file that a build of this
// program shipped (this build's included).
bool ShippedByABuild(std::string_view file, std::string_view bytes);

// Tells the user once, in the language of translate, which shipped files
// could not be copied; nothing when none failed.
void ReportFailedDataCopies(Platform& platform, const std::vector<std::string>& failed,
                            const Translator& translate);

// Tells the user once, in the language of the running dictionary, which
// files were kept as the user changed them and that this build's own copies
// lie in the program's folder; nothing when none was kept.
void ReportKeptDataFiles(Platform& platform, const std::vector<std::string>& kept,
                         const std::string& programFolder, const Dizionario& running);

}  // namespace merivane
