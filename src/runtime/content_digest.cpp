#include "runtime/content_digest.h"

namespace merivane {

std::uint64_t ContentDigest(std::string_view bytes) {
    // The 64-bit FNV offset basis and prime.
    std::uint64_t digest = 14695981039346656037ull;
    for (const unsigned char byte : bytes) {
        digest = (digest ^ byte) * 1099511628211ull;
    }
    return digest;
}

}  // namespace merivane
