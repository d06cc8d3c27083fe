// The data files' fingerprint is FNV-1a 64: the published values of the
// algorithm, so the frozen list of the versions earlier builds shipped, worked
// out from the repository's history, and the program agree on every file.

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

// A file read a piece at a time gets the digest of the whole, wherever the
// pieces are cut.
TEST(ContentDigest, PieceByPieceIsTheDigestOfTheWhole) {
    const std::string bytes =
        "Esegui|Ex\xe9"
        "cuter\r\nLingua|Langue\r\n";
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
        const std::string_view whole = bytes;
        EXPECT_EQ(ContentDigest(whole.substr(cut), ContentDigest(whole.substr(0, cut))),
                  ContentDigest(bytes))
            << cut;
    }
}

}  // namespace
}  // namespace merivane
