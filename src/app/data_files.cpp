#include "app/data_files.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/data_files_record.h"
#include "app/shipped_digests.h"
#include "runtime/content_digest.h"
#include "ui/file_reading.h"
#include "ui/platform.h"

namespace merivane {

namespace {

namespace fs = std::filesystem;

std::string InFolder(const std::string& folder, std::string_view name) {
    return (fs::path(folder) / name).string();
}

// The shipped files that a file of the working folder may be a copy of: the
// active dictionary is a copy of the language source the user chose (or of
// an active dictionary the program's folder holds), every other file a copy
// of itself.
std::vector<std::string_view> CopyOf(std::string_view name) {
    if (name == kActiveDictionary) {
        return {kFrenchSource, kEnglishSource, kActiveDictionary};
    }
    return {name};
}

// The size of a regular file; none for anything else.
std::optional<std::uint64_t> SizeOf(const std::string& path) {
    const std::optional<FileStamp> stamp = StampOf(path);
    return stamp ? std::optional<std::uint64_t>(stamp->size) : std::nullopt;
}

// A file read once, a piece at a time: whether it holds the same bytes as
// another file, read beside it, and its version when wanted. A world outline
// of some MB is thus never held whole.
struct FileReading {
    bool read = false;
    bool sameAsOther = false;
    FileVersion version;
};

enum class Digest { Wanted, NotWanted };

FileReading ReadBeside(const std::string& path, const std::string& other, Digest digest) {
    RegularFileInput held(path);
    if (held.outcome() != ReadOutcome::Read) {
        return {};
    }
    std::optional<RegularFileInput> beside;
    if (SizeOf(other) == held.size()) {
        beside.emplace(other);
    }
    FileReading reading{
        true, beside && beside->outcome() == ReadOutcome::Read, {0, kEmptyContentDigest}};
    for (std::string_view piece = held.next(); !piece.empty(); piece = held.next()) {
        if (digest == Digest::NotWanted && !reading.sameAsOther) {
            return reading;
        }
        reading.version.size += piece.size();
        if (digest == Digest::Wanted) {
            reading.version.digest = ContentDigest(piece, reading.version.digest);
        }
        reading.sameAsOther = reading.sameAsOther && beside->next() == piece;
    }
    if (held.outcome() != ReadOutcome::Read) {
        return {};
    }
    reading.sameAsOther =
        reading.sameAsOther && beside->next().empty() && beside->outcome() == ReadOutcome::Read;
    return reading;
}

bool SameBytes(const std::string& path, const std::string& other) {
    return ReadBeside(path, other, Digest::NotWanted).sameAsOther;
}

// One start's bringing of the working folder up to this build.
class Update {
public:
    Update(Platform& platform, const std::string& programFolder)
        : platform_(platform),
          programFolder_(programFolder),
          record_(DataFilesRecord::Read()),
          before_(record_) {}

    void bring(std::string_view name) {
        if (!platform_.fileExists(std::string(name))) {
            copyIfMissing(name);
        } else if (name != kDefaultsFile) {
            bringUpToThisBuild(name);
        }
    }

    // The result; the record is written when it changed.
    DataFilesUpdate finish() {
        if (!(record_ == before_)) {
            record_.write(platform_);
        }
        return std::move(update_);
    }

private:
    std::string shipped(std::string_view source) const { return InFolder(programFolder_, source); }

    // Whether version is the program's own of the shipped file source, as
    // the working folder held it before this start: what the program noted
    // writing there, or what an earlier build shipped. (This build's own is
    // known by its bytes.)
    bool aVersionOfTheProgram(std::string_view source, const FileVersion& version) const {
        const DataFilesRecord::Written* written = before_.written(source);
        return (written != nullptr && written->version == version) ||
               EarlierBuildsShipped(source, version);
    }

    // The file that the working folder's name follows when it is the
    // program's copy of source, holding version: this build's. The active
    // dictionary that "Lingua" copied from a source the user changed follows
    // that source, as "Lingua" would copy it now; one copied from the
    // program's source does not take up the user's later changes to it.
    std::string originOf(std::string_view name, std::string_view source,
                         const FileVersion& version) const {
        if (name == kActiveDictionary && source != kActiveDictionary &&
            !aVersionOfTheProgram(source, version) && SizeOf(std::string(source)) &&
            !SameBytes(std::string(name), shipped(source))) {
            return std::string(source);
        }
        return shipped(source);
    }

    void copyIfMissing(std::string_view name) {
        const std::string source = shipped(name);
        if (!platform_.fileExists(source)) {
            return;
        }
        writeCopy(name, ReadRegularFile(source), name, update_.copied);
    }

    // Writes a shipped file's bytes over the working folder's name, whole or
    // not at all, and notes it in the record as a copy of source; written
    // names the file when it was written, the failed ones when not.
    void writeCopy(std::string_view name, const FileRead& shippedFile, std::string_view source,
                   std::vector<std::string>& written) {
        if (shippedFile.outcome == ReadOutcome::Read &&
            platform_.replaceFile(std::string(name), shippedFile.bytes)) {
            written.emplace_back(name);
            record_.wrote(name, VersionOf(shippedFile.bytes), source);
        } else {
            update_.failed.emplace_back(name);
        }
    }

    // Whether a copy of the program's may have this size: what it wrote
    // there, what an earlier build shipped, or this build's file. A file of
    // another size is the user's, known without reading it.
    bool aSizeOfTheProgram(std::string_view name, std::uint64_t size) const {
        const DataFilesRecord::Written* written = record_.written(name);
        return (written != nullptr && written->version.size == size) ||
               std::ranges::any_of(CopyOf(name), [&](std::string_view source) {
                   return EarlierBuildsShippedASize(source, size) ||
                          SizeOf(shipped(source)) == size;
               });
    }

    // The shipped file that the working folder's file is the program's copy
    // of; none when it is the user's. held.sameAsOther tells whether it holds
    // the bytes of the file read beside it, guessed.
    std::optional<std::string_view> programsSource(std::string_view name, const FileReading& held,
                                                   const std::string& guessed) const {
        const DataFilesRecord::Written* written = record_.written(name);
        if (written != nullptr && written->version == held.version) {
            if (const auto source = CopyOfName(name, written->source)) {
                return source;
            }
        }
        for (const std::string_view source : CopyOf(name)) {
            if (EarlierBuildsShipped(source, held.version)) {
                return source;
            }
        }
        for (const std::string_view source : CopyOf(name)) {
            if (guessed == shipped(source) ? held.sameAsOther
                                           : SameBytes(std::string(name), shipped(source))) {
                return source;  // this build's own
            }
        }
        return std::nullopt;
    }

    // The source among those name may be a copy of; none for a record that
    // names another.
    static std::optional<std::string_view> CopyOfName(std::string_view name,
                                                      std::string_view source) {
        for (const std::string_view candidate : CopyOf(name)) {
            if (candidate == source) {
                return candidate;
            }
        }
        return std::nullopt;
    }

    // The working folder's file becomes this build's when it is the
    // program's copy of an earlier one; any other is the user's.
    void bringUpToThisBuild(std::string_view name) {
        const std::string target(name);
        const std::optional<FileStamp> stamp = StampOf(target);
        if (!stamp) {
            return;  // not a file: its reader tells the user when it needs it
        }
        if (!aSizeOfTheProgram(name, stamp->size)) {
            keep(name, *stamp);
            return;
        }
        const DataFilesRecord::Written* written = record_.written(name);
        // The usual start: a file unchanged since the program noted its
        // version is only compared with the file it follows.
        if (written != nullptr && written->unchangedAt(*stamp)) {
            const std::optional<std::string_view> source = CopyOfName(name, written->source);
            if (source && SameBytes(target, originOf(name, *source, written->version))) {
                return;
            }
        }
        // Read once, beside this build's file it most likely is a copy of.
        const std::string guessed =
            shipped(written != nullptr ? written->source : CopyOf(name).front());
        const FileReading held = ReadBeside(target, guessed, Digest::Wanted);
        if (!held.read) {
            return;  // its reader tells the user when it needs it
        }
        const std::optional<std::string_view> source = programsSource(name, held, guessed);
        if (!source) {
            keep(name, *stamp);
            return;
        }
        const std::string origin = originOf(name, *source, held.version);
        if (origin == guessed ? held.sameAsOther : SameBytes(target, origin)) {
            record_.wrote(name, held.version, *source);  // already this build's
            return;
        }
        replace(name, origin, *source);
    }

    void replace(std::string_view name, const std::string& origin, std::string_view source) {
        const FileRead ours = ReadRegularFile(origin);
        if (ours.outcome == ReadOutcome::Missing) {
            return;  // this build does not ship it: nothing to bring
        }
        writeCopy(name, ours, source, update_.replaced);
    }

    // The user's file stays; a version the user was not told of is told,
    // when this build's own copy lies in the program's folder.
    void keep(std::string_view name, const FileStamp& stamp) {
        const bool ours = std::ranges::any_of(CopyOf(name), [&](std::string_view source) {
            return platform_.fileExists(shipped(source));
        });
        if (ours && !record_.told(name, stamp)) {
            update_.kept.emplace_back(name);
            record_.tell(name, stamp);
        }
    }

    Platform& platform_;
    const std::string& programFolder_;
    DataFilesRecord record_;
    const DataFilesRecord before_;
    DataFilesUpdate update_;
};

}  // namespace

DataFilesUpdate UpdateDataFiles(Platform& platform, const std::string& programFolder) {
    Update update(platform, programFolder);
    for (const std::string_view name : kShippedDataFiles) {
        update.bring(name);
    }
    return update.finish();
}

}  // namespace merivane
