#pragma once
// The working folder's record of the data files the program wrote there.
// Each time it writes one (the first copy, a replacement, the active
// dictionary chosen in "Lingua"), it notes the size and digest of what it
// wrote, and for the active dictionary the language source it copied: a file
// that still matches is the program's and follows the next build, any other
// is the user's. The record also remembers which version of each file kept as
// the user changed it the user was told of, so that each is told once. It is
// read from and written to the working folder whole, or not at all.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/shipped_digests.h"

namespace merivane {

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
    // What the program last wrote to a file, or last found there as its own.
    struct Written {
        FileVersion version;
        // The shipped file it copied: the file's own name, or the language
        // source the active dictionary is a copy of.
        std::string source;
        // When the file was last changed as the program noted it: a file
        // whose stamp is still this one holds the version noted, which the
        // usual start need not work out again.
        std::int64_t changed = 0;
        bool operator==(const Written&) const = default;
        bool unchangedAt(const FileStamp& stamp) const {
            return stamp.size == version.size && stamp.changed == changed;
        }
    };

    // The working folder's record; an empty one where there is none (a
    // folder an earlier build filled) or it cannot be read.
    static DataFilesRecord Read();
    // Writes the record whole through the platform; false when it could not.
    bool write(Platform& platform) const;

    // What the program last wrote to file, if it wrote it.
    const Written* written(std::string_view file) const;
    // The working folder's file holds version, the program's copy of
    // source, as it wrote it or found it: the file is the program's again,
    // and no version of it the user's.
    void wrote(std::string_view file, const FileVersion& version, std::string_view source);
    // The file is gone from the working folder.
    void forget(std::string_view file);

    // Whether the user was told that this version of file is kept.
    bool told(std::string_view file, const FileStamp& version) const;
    void tell(std::string_view file, const FileStamp& version);

    bool operator==(const DataFilesRecord&) const = default;

private:
    std::map<std::string, Written, std::less<>> written_;
    std::map<std::string, FileStamp, std::less<>> told_;
};

// Notes in the working folder's record that the program wrote bytes to file,
// copying source, or that it removed file; false when the record could not be
// written.
bool RecordWrittenDataFile(Platform& platform, std::string_view file, std::string_view bytes,
                           std::string_view source);
bool RecordRemovedDataFile(Platform& platform, std::string_view file);

}  // namespace merivane
