#pragma once
// Every version of the data files that a build of this program shipped, by
// the digest of its bytes (runtime/content_digest.h): a file of the working
// folder that matches one came from an earlier build and follows this one; a
// file the user changed matches none. tools/list_shipped_digests.py writes
// the list (shipped_digests.cpp) from the repository's history.

#include <cstdint>
#include <span>
#include <string_view>

namespace merivane {

struct ShippedVersions {
    // The file's name in data/ and in the working folder.
    std::string_view file;
    // The digests of its versions, in ascending order.
    std::span<const std::uint64_t> digests;
};

std::span<const ShippedVersions> EveryShippedVersion();

}  // namespace merivane
