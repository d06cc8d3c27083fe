#pragma once
// The data files the program ships beside its executable and reads from the
// working folder: the defaults, the dictionaries and the world outline. A
// working folder that lacks one gets a copy, and one that holds the
// program's copy of an earlier build gets this build's, each whole or not at
// all: a copy cut short (a full disk, a file-size limit) would be read as the
// file for good. The program knows its own copies by the record of what it
// wrote there (app/data_files_record.h), which takes each version before it
// is written, and, in a folder an earlier build filled, by the versions
// those builds shipped (app/shipped_digests.h). The defaults file is the
// user's once copied, and so is a file the user changed: they stay as they
// are.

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

// The world outline.
inline constexpr std::string_view kWorldOutline = "mondo.csv";

// Their names, as the working folder holds them: every file of data/, and
// the active dictionary.
inline constexpr std::array<std::string_view, 5> kShippedDataFiles = {
    kDefaultsFile, kActiveDictionary, kFrenchSource, kEnglishSource, kWorldOutline,
};

// What bringing the working folder's data files up to this build gave, by name.
struct DataFilesUpdate {
    // Missing, now copied.
    std::vector<std::string> copied;
    // An earlier build's, now this build's.
    std::vector<std::string> replaced;
    // Shipped files that could not be read or written, or that the record
    // could not take (a file is not written then): the working folder still
    // lacks them or holds the earlier build's, so the next start tries
    // again. Last, the record itself when it could not be written: what the
    // start found is then not known to the next build.
    std::vector<std::string> failed;
    // Changed since the program wrote them, or since a build shipped them:
    // the user's, kept as they are. Only the versions the user was not told
    // of yet are named, and they are noted as told.
    std::vector<std::string> kept;
    // The record's lock was refused because another running copy of the
    // program held it past the wait: what failed is brought at the next
    // start.
    bool heldByARunningCopy = false;
};

// Copies into the working folder each shipped file that it lacks and the
// program's folder holds, and replaces each that is the program's copy of an
// earlier build by this build's from the program's folder, through the
// replace-whole writer, each once the record holds the version about to be
// written (the defaults aside). A start that finds work takes the record's
// lock before it reads a file, and judges every file under it, reading each
// once: a file that the user or another instance changed while the start
// waited for the lock is judged as it then stands. The program's
// active dictionary becomes this build's source of its language, unless
// "Lingua" copied it from a source the user changed: it then follows that
// source. A file that is the
// user's is judged by its size alone wherever no copy of the program's has
// that size: it is not read. Nor is a file read that is unchanged since the
// record noted it beside an unchanged copy it follows: the usual start
// decides from the files' stamps alone.
DataFilesUpdate UpdateDataFiles(Platform& platform, const std::string& programFolder);

// Tells the user once, in the language of translate, which shipped files
// could not be copied, and where another running copy of the program held
// the record's lock, that it holds the working folder and that the files
// are copied at the next start; nothing when none failed.
void ReportFailedDataCopies(Platform& platform, const DataFilesUpdate& update,
                            const Translator& translate);

// Tells the user once, in the language of translate, that the record could
// not be written, and why where another running copy of the program held
// its lock.
void ReportRecordNotWritten(Platform& platform, bool heldByARunningCopy,
                            const Translator& translate);

// Tells the user once, in the language of the running dictionary, which
// files were kept as the user changed them, that texts added since show in
// Italian, where this build's own copies lie and how to take them; nothing
// when none was kept.
void ReportKeptDataFiles(Platform& platform, const std::vector<std::string>& kept,
                         const std::string& programFolder, const Dizionario& running);

}  // namespace merivane
