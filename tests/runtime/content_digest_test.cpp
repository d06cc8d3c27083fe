// The data files' fingerprint is FNV-1a 64: the published values of the
// algorithm, so the list the tool writes from the repository's history and
// the program agree on every file.

#include "runtime/content_digest.h"

#include <gtest/gtest.h>

#include <string>

namespace merivane {
namespace {

TEST(ContentDigest, GivesTheFnv1a64OfTheBytes) {
    struct Case {
        std::string bytes;
        std::uint64_t digest;
    } cases[] = {
        {"", 0xcbf29ce484222325ull},
        {"a", 0xaf63dc4c8601ec8cull},
        {"foobar", 0x85944171f73967e8ull},
        // A byte above 127 counts as itself (not sign-extended), as in a
        // Windows-1252 file, and a zero byte counts too.
        {std::string("\xe9", 1), 0xaf64644c8602d3a4ull},
        {std::string("\0", 1), 0xaf63bd4c8601b7dfull},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ContentDigest(c.bytes), c.digest) << c.bytes;
    }
}

}  // namespace
}  // namespace merivane
