#pragma once
// A 64-bit fingerprint of a file's bytes (FNV-1a): enough to tell a data file
// that a build of the program shipped from one that was changed, which no
// one forges on purpose; not a guard against tampering.

#include <cstdint>
#include <string_view>

namespace merivane {

std::uint64_t ContentDigest(std::string_view bytes);

}  // namespace merivane
