#include "app/data_files.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <utility>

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

// The working folder's file becomes this build's when an earlier build
// shipped it; one that no build shipped is the user's.
void BringUpToThisBuild(Platform& platform, const std::string& programFolder, std::string_view name,
                        DataFilesUpdate& update) {
    const FileRead held = ReadRegularFile(std::string(name));
    if (held.outcome != ReadOutcome::Read) {
        return;  // its reader tells the user when it needs it
    }
    std::vector<std::pair<std::string_view, FileRead>> ours;
    for (const std::string_view source : CopyOf(name)) {
        ours.emplace_back(source, ReadRegularFile(InFolder(programFolder, source)));
    }
    const auto shipped = [](const auto& our) { return our.second.outcome == ReadOutcome::Read; };
    // Already this build's: the usual start, which reads the world outline
    // (some MB) without working out its digest.
    if (std::ranges::any_of(ours, [&](const auto& our) {
            return shipped(our) && our.second.bytes == held.bytes;
        })) {
        return;
    }
    const std::uint64_t digest = ContentDigest(held.bytes);
    for (const auto& [source, file] : ours) {
        if (Listed(source, digest)) {
            if (file.outcome != ReadOutcome::Read) {
                return;  // this build does not ship it: nothing to bring
            }
            if (platform.replaceFile(std::string(name), file.bytes)) {
                update.replaced.emplace_back(name);
            } else {
                update.failed.emplace_back(name);
            }
            return;
        }
    }
    // Told only when this build's own copy lies in the program's folder.
    if (std::ranges::any_of(ours, shipped)) {
        update.kept.emplace_back(name);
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
