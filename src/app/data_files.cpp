#include "app/data_files.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>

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

// The source among those name may be a copy of; none for a record that
// names another.
std::optional<std::string_view> CopyOfName(std::string_view name, std::string_view source) {
    for (const std::string_view candidate : CopyOf(name)) {
        if (candidate == source) {
            return candidate;
        }
    }
    return std::nullopt;
}

// The size of a regular file; none for anything else.
std::optional<std::uint64_t> SizeOf(const std::string& path) {
    const std::optional<FileStamp> stamp = StampOf(path);
    return stamp ? std::optional<std::uint64_t>(stamp->size) : std::nullopt;
}

// The room that the update reads files through, a piece at a time: taken
// once, at the first read, for every file of the start. Two pieces, for a
// file read beside another.
class ReadingRoom {
public:
    std::span<char> piece(int which) {
        if (!room_) {
            room_ = std::make_unique_for_overwrite<char[]>(2 * kReadPieceBytes);
        }
        return {room_.get() + which * kReadPieceBytes, kReadPieceBytes};
    }

private:
    std::unique_ptr<char[]> room_;
};

// A file read once, a piece at a time: whether it holds the same bytes as
// another file, read beside it, and its version when wanted. A world outline
// of some MB is thus never held whole.
struct FileReading {
    bool read = false;
    bool sameAsOther = false;
    FileVersion version;
};

enum class Digest { Wanted, NotWanted };

FileReading ReadBeside(const std::string& path, const std::string& other, Digest digest,
                       ReadingRoom& room) {
    RegularFileInput held(path, room.piece(0));
    if (held.outcome() != ReadOutcome::Read) {
        return {};
    }
    std::optional<RegularFileInput> beside;
    if (SizeOf(other) == held.size()) {
        beside.emplace(other, room.piece(1));
    }
    FileReading reading{
        true, beside && beside->outcome() == ReadOutcome::Read, {0, kEmptyContentDigest}};
    // A file told apart from the other is read no further, unless its
    // digest is wanted.
    while (digest == Digest::Wanted || reading.sameAsOther) {
        const std::string_view piece = held.next();
        if (piece.empty()) {
            break;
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

// That a file holds the bytes of origin, as origin's stamp shows it; none
// when origin has no stamp.
std::optional<DataFilesRecord::Followed> Following(const std::string& origin,
                                                   const std::optional<FileStamp>& stamp) {
    if (!stamp) {
        return std::nullopt;
    }
    return DataFilesRecord::Followed{origin, *stamp};
}

// The versions of a file the record holds.
std::vector<FileVersion> VersionsIn(const DataFilesRecord& record, std::string_view file) {
    std::vector<FileVersion> versions;
    for (const DataFilesRecord::Written& written : record.versions(file)) {
        versions.push_back(written.version);
    }
    return versions;
}

// One start's bringing of the working folder up to this build. A start
// that finds work, from the files' stamps and the record, takes the
// record's lock before it reads any file, then judges every file from the
// record and the files as they stand, each read once: another instance
// changes neither meanwhile, and a file the user changes meanwhile is noted
// at the stamp it was judged at, so the next start judges it again. Each
// file is written only once the record holds the version about to be
// written; what the start finds and tells is noted in the record at its
// end. A start that finds nothing to do (the usual one) takes no lock.
class Update {
public:
    Update(Platform& platform, const std::string& programFolder)
        : platform_(platform),
          programFolder_(programFolder),
          before_(DataFilesRecord::Read()),
          record_(platform) {}

    // Whether any file asks something of this start, as the stamps and the
    // record show without a file read.
    bool findsWork() {
        return !std::ranges::all_of(kShippedDataFiles,
                                    [this](std::string_view name) { return restsAsItIs(name); });
    }

    // Takes the lock and reads the record again as it stands. Where the
    // lock is not had, the start goes on as where the record cannot be
    // written: no file of the record's is written.
    void holdTheRecord() {
        recordFailed_ = !record_.hold();
        update_.heldByARunningCopy = record_.heldByARunningCopy();
        before_ = DataFilesRecord::Read();
    }

    void bring(std::string_view name) {
        if (restsAsItIs(name)) {
            return;
        }
        if (!platform_.fileExists(std::string(name))) {
            copyIfMissing(name);
        } else {
            bringUpToThisBuild(name);
        }
    }

    // The result; what is left to note is noted in the record, and a record
    // that could not be written is named with the files that failed.
    DataFilesUpdate finish() {
        if (!notes_.empty() && !record_.change([this](DataFilesRecord& record) {
                for (const auto& note : notes_) {
                    note(record);
                }
            })) {
            recordFailed_ = true;
        }
        if (recordFailed_) {
            update_.failed.emplace_back(kDataFilesRecord);
        }
        return std::move(update_);
    }

private:
    std::string shipped(std::string_view source) const { return InFolder(programFolder_, source); }

    bool sameBytes(const std::string& path, const std::string& other) {
        return ReadBeside(path, other, Digest::NotWanted, room_).sameAsOther;
    }

    // Whether version is the program's own of the shipped file source, as
    // the working folder held it before this start: what the program noted
    // writing there, or what an earlier build shipped. (This build's own is
    // known by its bytes.)
    bool aVersionOfTheProgram(std::string_view source, const FileVersion& version) const {
        const std::vector<DataFilesRecord::Written>& noted = before_.versions(source);
        return std::ranges::any_of(
                   noted, [&](const auto& written) { return written.version == version; }) ||
               EarlierBuildsShipped(source, version);
    }

    // The file that the working folder's name follows when it is the
    // program's copy of source, holding version: this build's. The active
    // dictionary that "Lingua" copied from a source the user changed follows
    // that source while it is the user's, as "Lingua" would copy it now; one
    // copied from a source of the program's does not take up the user's
    // later changes to it.
    std::string originOf(std::string_view name, std::string_view source,
                         const FileVersion& version) {
        if (name == kActiveDictionary && source != kActiveDictionary &&
            !aVersionOfTheProgram(source, version) && theUsers(source) &&
            !sameBytes(std::string(name), shipped(source))) {
            return std::string(source);
        }
        return shipped(source);
    }

    // Whether the working folder's file is the user's, as it stood before
    // this start: of a size, or of bytes, that no copy of the program's has.
    bool theUsers(std::string_view name) {
        const std::string file(name);
        const std::optional<FileStamp> stamp = StampOf(file);
        if (!stamp || before_.unchangedAt(name, *stamp)) {
            return false;
        }
        if (before_.told(name, *stamp) || !aSizeOfTheProgram(name, stamp->size)) {
            return true;
        }
        const FileReading held = ReadBeside(file, shipped(name), Digest::Wanted, room_);
        return held.read && !programsSource(name, held, shipped(name));
    }

    // Whether the start leaves the file as it is and has nothing to note of
    // it, as its stamp shows: the defaults once there, a file missing that
    // this build lacks too, what is not a file (its reader tells the user
    // when it needs it), a file unchanged since noted, and a version of the
    // user's that the user was told of.
    bool restsAsItIs(std::string_view name) {
        const std::string file(name);
        if (!platform_.fileExists(file)) {
            return !platform_.fileExists(shipped(name));
        }
        const std::optional<FileStamp> stamp = StampOf(file);
        return name == kDefaultsFile || !stamp || unchangedSinceNoted(name, *stamp) ||
               before_.told(name, *stamp);
    }

    // The usual start: the file holds the version noted at its stamp, and
    // the file it was found to follow has the stamp it had then. Nothing is
    // read.
    bool unchangedSinceNoted(std::string_view name, const FileStamp& stamp) const {
        const DataFilesRecord::Written* written = before_.unchangedAt(name, stamp);
        const DataFilesRecord::Followed* followed = before_.followed(name);
        if (written == nullptr || followed == nullptr) {
            return false;
        }
        // The active dictionary may follow the working folder's source, which
        // stays the user's as long as its stamp.
        const std::optional<std::string_view> source = CopyOfName(name, written->source);
        const bool anOrigin =
            source && (followed->origin == shipped(*source) ||
                       (name == kActiveDictionary && *source != kActiveDictionary &&
                        followed->origin == *source));
        return anOrigin && StampOf(followed->origin) == followed->stamp;
    }

    void copyIfMissing(std::string_view name) {
        const std::string source = shipped(name);
        if (name == kDefaultsFile) {
            // The user's once copied: it follows no build, and the record
            // has nothing to say of it.
            const FileRead defaults = ReadRegularFile(source, room_.piece(0));
            if (defaults.outcome == ReadOutcome::Read &&
                platform_.replaceFile(std::string(name), defaults.bytes)) {
                update_.copied.emplace_back(name);
            } else {
                update_.failed.emplace_back(name);
            }
            return;
        }
        writeCopy(name, source, name, update_.copied);
    }

    // Writes the bytes of origin, the program's copy of source, over the
    // working folder's name, whole or not at all, once the record holds
    // their version; written names the file when it was written, the
    // failed ones when not. The version the file held leaves the record.
    // Nothing is written where this build has no such file.
    void writeCopy(std::string_view name, const std::string& origin, std::string_view source,
                   std::vector<std::string>& written) {
        const std::optional<FileStamp> originStamp = StampOf(origin);
        const FileRead bytes = ReadRegularFile(origin, room_.piece(0));
        if (bytes.outcome == ReadOutcome::Missing) {
            return;
        }
        if (bytes.outcome != ReadOutcome::Read || recordFailed_) {
            update_.failed.emplace_back(name);
            return;
        }
        const std::string file(name);
        switch (WriteRecordedAhead(
            record_, name, bytes.bytes, source,
            [&] { return platform_.replaceFile(file, bytes.bytes); },
            Following(origin, originStamp))) {
            case RecordedWrite::Written:
                written.emplace_back(name);
                return;
            case RecordedWrite::NotRecorded:
                recordFailed_ = true;
                break;
            case RecordedWrite::NotWritten:
                break;
        }
        update_.failed.emplace_back(name);
    }

    // Whether a copy of the program's may have this size: what it wrote
    // there, what an earlier build shipped, or this build's file. A file of
    // another size is the user's, known without reading it.
    bool aSizeOfTheProgram(std::string_view name, std::uint64_t size) const {
        return std::ranges::any_of(
                   before_.versions(name),
                   [&](const auto& written) { return written.version.size == size; }) ||
               std::ranges::any_of(CopyOf(name), [&](std::string_view source) {
                   return EarlierBuildsShippedASize(source, size) ||
                          SizeOf(shipped(source)) == size;
               });
    }

    // The shipped file that the working folder's file is the program's copy
    // of; none when it is the user's. held.sameAsOther tells whether it holds
    // the bytes of the file read beside it, guessed.
    std::optional<std::string_view> programsSource(std::string_view name, const FileReading& held,
                                                   const std::string& guessed) {
        for (const DataFilesRecord::Written& written : before_.versions(name)) {
            if (written.version == held.version) {
                if (const auto source = CopyOfName(name, written.source)) {
                    return source;
                }
            }
        }
        for (const std::string_view source : CopyOf(name)) {
            if (EarlierBuildsShipped(source, held.version)) {
                return source;
            }
        }
        for (const std::string_view source : CopyOf(name)) {
            if (guessed == shipped(source) ? held.sameAsOther
                                           : sameBytes(std::string(name), shipped(source))) {
                return source;  // this build's own
            }
        }
        return std::nullopt;
    }

    // Notes at the end that the working folder's file, at the stamp it was
    // judged at, holds version, the bytes of origin as its stamp shows it.
    void noteFound(std::string_view name, const FileStamp& stamp, const FileVersion& version,
                   std::string_view source, const std::string& origin,
                   std::optional<FileStamp> originStamp) {
        notes_.push_back([file = std::string(name), stamp, version, source = std::string(source),
                          before = VersionsIn(before_, name),
                          followed = Following(origin, originStamp)](DataFilesRecord& record) {
            record.wrote(file, version, source, before, followed, stamp);
        });
    }

    // The working folder's file becomes this build's when it is the
    // program's copy of an earlier one; any other is the user's.
    void bringUpToThisBuild(std::string_view name) {
        const std::string target(name);
        const std::optional<FileStamp> stamp = StampOf(target);
        if (!stamp) {
            return;  // no longer a file
        }
        if (!aSizeOfTheProgram(name, stamp->size)) {
            keep(name, *stamp);
            return;
        }
        // A file unchanged since the program noted its version is only
        // compared with the file it follows.
        if (const DataFilesRecord::Written* written = before_.unchangedAt(name, *stamp)) {
            if (const std::optional<std::string_view> source = CopyOfName(name, written->source)) {
                const std::string origin = originOf(name, *source, written->version);
                const std::optional<FileStamp> originStamp = StampOf(origin);
                if (sameBytes(target, origin)) {
                    noteFound(name, *stamp, written->version, *source, origin, originStamp);
                    return;
                }
            }
        }
        // Read once, beside this build's file it most likely is a copy of.
        const DataFilesRecord::Written* written = before_.written(name);
        const std::string guessed =
            shipped(written != nullptr ? written->source : CopyOf(name).front());
        const std::optional<FileStamp> guessedStamp = StampOf(guessed);
        const FileReading held = ReadBeside(target, guessed, Digest::Wanted, room_);
        if (!held.read) {
            return;  // its reader tells the user when it needs it
        }
        const std::optional<std::string_view> source = programsSource(name, held, guessed);
        if (!source) {
            keep(name, *stamp);
            return;
        }
        const std::string origin = originOf(name, *source, held.version);
        const std::optional<FileStamp> originStamp =
            origin == guessed ? guessedStamp : StampOf(origin);
        if (origin == guessed ? held.sameAsOther : sameBytes(target, origin)) {
            // Already this build's.
            noteFound(name, *stamp, held.version, *source, origin, originStamp);
            return;
        }
        writeCopy(name, origin, *source, update_.replaced);
    }

    // The user's file stays; a version the user was not told of is told,
    // when this build's own copy lies in the program's folder.
    void keep(std::string_view name, const FileStamp& stamp) {
        const bool ours = std::ranges::any_of(CopyOf(name), [&](std::string_view source) {
            return platform_.fileExists(shipped(source));
        });
        if (ours && !before_.told(name, stamp)) {
            update_.kept.emplace_back(name);
            notes_.push_back([file = std::string(name), stamp](DataFilesRecord& record) {
                record.tell(file, stamp);
            });
        }
    }

    Platform& platform_;
    const std::string& programFolder_;
    // The record, which the start judges the files by: as it found it, then
    // as it stands once the lock is held.
    DataFilesRecord before_;
    RecordChanges record_;
    ReadingRoom room_;
    // What is noted in the record at the end.
    std::vector<std::function<void(DataFilesRecord&)>> notes_;
    // The lock was not had, or a change of the record failed: no file is
    // written after it.
    bool recordFailed_ = false;
    DataFilesUpdate update_;
};

}  // namespace

DataFilesUpdate UpdateDataFiles(Platform& platform, const std::string& programFolder) {
    Update update(platform, programFolder);
    if (!update.findsWork()) {
        return {};
    }
    update.holdTheRecord();
    for (const std::string_view name : kShippedDataFiles) {
        update.bring(name);
    }
    return update.finish();
}

}  // namespace merivane
