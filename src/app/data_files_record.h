#pragma once
// The working folder's record of the data files the program wrote there.
// Before it writes one (the first copy, a replacement, the active dictionary
// chosen in "Lingua"), it notes the size and digest of what it is about to
// write beside the version the file holds, and for the active dictionary the
// language source it copies; once the file is written, the version it held
// leaves the record. A file that matches a version noted is the program's
// and follows the next build, any other is the user's; so a start cut short
// between a file and its record leaves no file of the program's unknown. The
// record also holds the stamp of the copy each file was found to hold, so
// that a start where neither changed reads neither, and which version of each
// file kept as the user changed it the user was told of, so that each is
// told once. It is read and written whole, or not at all, and changed under
// a lock, read again each time: instances of the program that write it at
// the same time keep each other's entries.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/shipped_digests.h"

namespace merivane {

class HeldLock;
class Platform;

// The record's name in the working folder.
inline constexpr std::string_view kDataFilesRecord = "Merivane.files";

// A version of a file told by its size and the time it was last changed,
// which the system gives without reading it: a user's world outline of some
// tens of MB is told apart from its next version at no cost.
struct FileStamp {
    std::uint64_t size = 0;    // bytes
    std::int64_t changed = 0;  // the system's clock ticks
    bool operator==(const FileStamp&) const = default;
};

// The stamp of a regular file (a link is followed); none for anything else.
std::optional<FileStamp> StampOf(const std::string& path);

// The size and digest of bytes.
FileVersion VersionOf(std::string_view bytes);

class DataFilesRecord {
public:
    // A version of a file that the program wrote there, is about to write,
    // or found there as its own.
    struct Written {
        FileVersion version;
        // The shipped file it copied: the file's own name, or the language
        // source the active dictionary is a copy of.
        std::string source;
        // When the file was last changed as the program noted it (0: not
        // noted, as for a version about to be written): a file whose stamp
        // is still this one holds this version, which the usual start need
        // not work out again.
        std::int64_t changed = 0;
        bool operator==(const Written&) const = default;
        bool unchangedAt(const FileStamp& stamp) const {
            return changed != 0 && stamp.size == version.size && stamp.changed == changed;
        }
    };
    // The file a data file was last found to hold the bytes of (this
    // build's copy beside the executable, or the working folder's language
    // source), and that file's stamp then.
    struct Followed {
        std::string origin;
        FileStamp stamp;
        bool operator==(const Followed&) const = default;
    };

    // The working folder's record; an empty one where there is none (a
    // folder an earlier build filled) or it cannot be read.
    static DataFilesRecord Read();
    // The same, but none where it is there and cannot be read: a folder, a
    // pipe, a device, a file the program may not read or one larger than
    // any record.
    static std::optional<DataFilesRecord> ReadIfReadable();
    // Writes the record whole through the platform; false when it could not.
    bool write(Platform& platform) const;

    // Every version of file the record holds, the one last entered or
    // written last.
    const std::vector<Written>& versions(std::string_view file) const;
    // The version of file last entered or written; none when the record
    // holds none.
    const Written* written(std::string_view file) const;
    // The version of file noted at this stamp of it; none when the file
    // changed since.
    const Written* unchangedAt(std::string_view file, const FileStamp& stamp) const;
    // What file was last found to hold the bytes of; none when not noted.
    const Followed* followed(std::string_view file) const;

    // Before the program writes version to file, a copy of source.
    void enter(std::string_view file, const FileVersion& version, std::string_view source);
    // The file holds version at stamp (none: its present stamp), a copy of
    // source with the bytes of what followed names (none: not noted): it is
    // the program's again, and no version of it is the user's. The versions
    // in `before`, which it held before, leave the record, but one that the
    // stamp shows it holds (another instance wrote it meanwhile).
    void wrote(std::string_view file, const FileVersion& version, std::string_view source,
               const std::vector<FileVersion>& before = {},
               std::optional<Followed> followed = std::nullopt,
               std::optional<FileStamp> stamp = std::nullopt);
    // The version entered was not written after all.
    void withdraw(std::string_view file, const FileVersion& version);
    // The file is gone from the working folder.
    void forget(std::string_view file);

    // Whether the user was told that this version of file is kept.
    bool told(std::string_view file, const FileStamp& version) const;
    void tell(std::string_view file, const FileStamp& version);

    bool operator==(const DataFilesRecord&) const = default;

private:
    std::map<std::string, std::vector<Written>, std::less<>> written_;
    std::map<std::string, Followed, std::less<>> followed_;
    std::map<std::string, FileStamp, std::less<>> told_;
};

// The changes that one start's update, or one "Lingua", makes to the
// working folder's record, under the platform's lock of it: the lock is
// taken at the first change and held until this is destroyed, so that a
// start or "Lingua" takes one lock, and waits for it once at most, whatever
// it changes. A lock not had is not asked for again.
class RecordChanges {
public:
    explicit RecordChanges(Platform& platform) : platform_(platform) {}
    // Gives the lock back.
    ~RecordChanges();
    RecordChanges(const RecordChanges&) = delete;
    RecordChanges& operator=(const RecordChanges&) = delete;

    // Takes the lock unless it is held or was refused; whether it is held.
    bool hold();
    bool held() const { return lock_ != nullptr; }
    // The lock was refused because another running copy of the program held
    // it past the wait.
    bool heldByARunningCopy() const { return heldByARunningCopy_; }

    // Changes the record: it is read again, so that what another instance
    // wrote before the lock was had stays, changed, and written whole when
    // the change changed it. False when it could not be: the lock is not to
    // be had, or the record is there but is no file the program can read (a
    // folder, a pipe, a device, a file it may not read or larger than any
    // record) or write. The change is then lost.
    bool change(const std::function<void(DataFilesRecord&)>& change);

private:
    Platform& platform_;
    std::unique_ptr<HeldLock> lock_;
    bool refused_ = false;
    bool heldByARunningCopy_ = false;
};

// How a data file written ahead in the record went.
enum class RecordedWrite {
    Written,
    // The record could not take the version: nothing was written.
    NotRecorded,
    // The write failed: the file is as it was, and the version left the
    // record again.
    NotWritten,
};

// Writes bytes over the working folder's file, a copy of source, through
// write (a replacement whole or not at all), once the record holds their
// version beside the one the file holds; then notes that the file holds
// them, the bytes of what followed names, and the version it held leaves
// the record, each change made through record. Where that last change
// fails, the record still knows the version written.
RecordedWrite WriteRecordedAhead(RecordChanges& record, std::string_view file,
                                 std::string_view bytes, std::string_view source,
                                 const std::function<bool()>& write,
                                 std::optional<DataFilesRecord::Followed> followed = std::nullopt);

}  // namespace merivane
