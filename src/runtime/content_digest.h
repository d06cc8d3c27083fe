#pragma once
// A 64-bit fingerprint of a file's bytes (FNV-1a): enough to tell a data file
// that a build of the program shipped from one that was changed, which no
// one forges on purpose; not a guard against tampering.

#include <cstdint>
#include <string_view>

namespace merivane {

// The digest of no bytes (the FNV offset basis).
inline constexpr std::uint64_t kEmptyContentDigest = 14695981039346656037ull;

// The digest of the bytes that follow those whose digest is `before`: a file
// read a piece at a time is digested piece by piece, to the digest of the
// whole.
std::uint64_t ContentDigest(std::string_view bytes, std::uint64_t before = kEmptyContentDigest);

}  // namespace merivane
