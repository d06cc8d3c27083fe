#include "app/data_files.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/dizionario.h"
#include "app/shipped_digests.h"
#include "runtime/content_digest.h"
#include "ui/file_reading.h"
#include "ui/platform.h"

namespace merivane {

namespace {

// The shipped files that a file of the working folder may be a copy of: the
// active dictionary is a copy of the language source the user chose, every
// other file a copy of itself.
std::vector<std::string_view> CopyOf(std::string_view name) {
    if (name == kActiveDictionary) {
        return {kActiveDictionary, kFrenchSource, kEnglishSource};
    }
    return {name};
}

bool Listed(std::string_view file, std::uint64_t digest) {
    for (const ShippedVersions& versions : EveryShippedVersion()) {
        if (versions.file == file) {
            return std::ranges::find(versions.digests, digest) != versions.digests.end();
        }
    }
    return false;
}

std::string InFolder(const std::string& folder, std::string_view name) {
    return (std::filesystem::path(folder) / name).string();
}

void CopyIfMissing(Platform& platform, const std::string& programFolder, std::string_view name,
                   DataFilesUpdate& update) {
    const std::string source = InFolder(programFolder, name);
    if (!platform.fileExists(source)) {
        return;
    }
    const FileRead shipped = ReadRegularFile(source);
    if (shipped.outcome == ReadOutcome::Read &&
        platform.replaceFile(std::string(name), shipped.bytes)) {
        update.copied.emplace_back(name);
    } else {
        update.failed.emplace_back(name);
    }
}

// Whether both are regular files that hold the same bytes. The usual start
// finds each file as this build shipped it, the world outline among them
// (some MB): they are compared a small piece at a time, in memory the
// process has at hand, rather than each read whole into memory of its own.
bool SameBytes(const std::string& path, const std::string& other) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) ||
        !std::filesystem::is_regular_file(other, error) ||
        std::filesystem::file_size(path, error) != std::filesystem::file_size(other, error) ||
        error) {
        return false;
    }
    std::ifstream one(path, std::ios::binary);
    std::ifstream two(other, std::ios::binary);
    constexpr std::streamsize kPiece = 16 * 1024;
    std::array<char, kPiece> onePiece;
    std::array<char, kPiece> twoPiece;
    while (one && two) {
        one.read(onePiece.data(), kPiece);
        two.read(twoPiece.data(), kPiece);
        if (one.gcount() != two.gcount() ||
            !std::equal(onePiece.begin(), onePiece.begin() + one.gcount(), twoPiece.begin())) {
            return false;
        }
    }
    return one.eof() && two.eof() && !one.bad() && !two.bad();
}

// The working folder's file becomes this build's when an earlier build
// shipped it; one that no build shipped is the user's.
void BringUpToThisBuild(Platform& platform, const std::string& programFolder, std::string_view name,
                        DataFilesUpdate& update) {
    const std::string target(name);
    const std::vector<std::string_view> sources = CopyOf(name);
    if (std::ranges::any_of(sources, [&](std::string_view source) {
            return SameBytes(target, InFolder(programFolder, source));
        })) {
        return;  // already this build's
    }
    const FileRead held = ReadRegularFile(target);
    if (held.outcome != ReadOutcome::Read) {
        return;  // its reader tells the user when it needs it
    }
    const std::uint64_t digest = ContentDigest(held.bytes);
    for (const std::string_view source : sources) {
        if (Listed(source, digest)) {
            const FileRead ours = ReadRegularFile(InFolder(programFolder, source));
            if (ours.outcome == ReadOutcome::Missing) {
                return;  // this build does not ship it: nothing to bring
            }
            if (ours.outcome == ReadOutcome::Read && platform.replaceFile(target, ours.bytes)) {
                update.replaced.push_back(target);
            } else {
                update.failed.push_back(target);
            }
            return;
        }
    }
    // Told only when this build's own copy lies in the program's folder.
    if (std::ranges::any_of(sources, [&](std::string_view source) {
            return platform.fileExists(InFolder(programFolder, source));
        })) {
        update.kept.push_back(target);
    }
}

// The names after the text, the first after a blank, the others after a
// comma.
std::string Naming(std::string text, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        text += (&name == &names.front() ? " " : ", ") + name;
    }
    return text;
}

// The name under which Dizionario reads a dictionary file ("DB", the name,
// ".txt").
std::string DictionaryName(std::string_view file) {
    return std::string(file.substr(2, file.size() - 6));
}

// The text in the language the running dictionary speaks. An active
// dictionary the user changed may be older than the text: then the working
// folder's language source of that language, which the start has just
// brought up to this build (unless the user changed it too), gives it.
std::string InTheRunningLanguage(const Dizionario& running, const std::string& text) {
    const std::string translated = running.Traduci(text);
    const std::string language = running.Lingua();
    if (translated != text || language == Dizionario::kLinguaItaliana) {
        return translated;
    }
    for (const std::string_view source : {kFrenchSource, kEnglishSource}) {
        Dizionario dictionary;
        dictionary.CaricaDizionario(DictionaryName(source));
        if (dictionary.Lingua() == language) {
            return dictionary.Traduci(text);
        }
    }
    return translated;
}

}  // namespace

DataFilesUpdate UpdateDataFiles(Platform& platform, const std::string& programFolder) {
    DataFilesUpdate update;
    for (const std::string_view name : kShippedDataFiles) {
        if (!platform.fileExists(std::string(name))) {
            CopyIfMissing(platform, programFolder, name, update);
        } else if (name != kDefaultsFile) {
            BringUpToThisBuild(platform, programFolder, name, update);
        }
    }
    return update;
}

bool ShippedByABuild(std::string_view file, std::string_view bytes) {
    return Listed(file, ContentDigest(bytes));
}

void ReportFailedDataCopies(Platform& platform, const std::vector<std::string>& failed,
                            const Translator& translate) {
    if (failed.empty()) {
        return;
    }
    platform.msgBox(
        Naming(
            Translated(translate, "Impossibile copiare i file di dati nella cartella di lavoro:"),
            failed),
        MsgButtons::Ok, MsgIcon::Exclamation, "");
}

void ReportKeptDataFiles(Platform& platform, const std::vector<std::string>& kept,
                         const std::string& programFolder, const Dizionario& running) {
    if (kept.empty()) {
        return;
    }
    const std::string changed = Naming(
        InTheRunningLanguage(
            running,
            "Questi file della cartella di lavoro sono stati modificati e restano come sono:"),
        kept);
    const std::string ours =
        InTheRunningLanguage(running, "La copia del programma è accanto all'eseguibile, in:") +
        " " + programFolder;
    platform.msgBox(changed + "\n" + ours, MsgButtons::Ok, MsgIcon::Information, "");
}

}  // namespace merivane
