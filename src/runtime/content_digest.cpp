/*
 * XORs each byte into the running digest, then multiplies by the prime, wrapping modulo 2^64.
 */
#include "runtime/content_digest.h"

namespace merivane {

std::uint64_t ContentDigest(std::string_view bytes, std::uint64_t before) {
    std::uint64_t digest = before;
    for (const unsigned char byte : bytes) {
        // The 64-bit FNV prime.
        digest = (digest ^ byte) * 1099511628211ull;
    }
    return digest;
}

}  // namespace merivane
