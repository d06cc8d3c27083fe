#pragma once
// The versions of the data files that the builds shipped before the working
// folder's record (app/data_files_record.h) was written ahead of the files: a
// working folder such a build filled may hold no record, or one that a start
// cut short left without its last files, and those files are known as the
// program's by this list. A file the user changed matches none. Every later
// version is known by the record of what the program wrote, so the list is
// frozen: it is part of the source, and nothing adds to it, writes it again
// or shortens it.

#include <cstdint>
#include <string_view>

namespace merivane {

// One version of a file, by its size and the digest of its bytes
// (runtime/content_digest.h).
struct FileVersion {
    std::uint64_t size = 0;  // bytes
    std::uint64_t digest = 0;
    bool operator==(const FileVersion&) const = default;
};

// Whether an earlier build shipped the named file in a version of this size,
// and in this version. The defaults file is the user's once copied: no
// version of it is listed.
bool EarlierBuildsShippedASize(std::string_view file, std::uint64_t size);
bool EarlierBuildsShipped(std::string_view file, const FileVersion& version);

}  // namespace merivane
