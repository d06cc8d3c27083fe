// The versions of the data files that the builds shipped before the working
// folder's record was written ahead of the files: every version of data/ in
// the repository's history up to commit 4a8cd7a, merged branches included,
// worked out once and kept here. The builds up to 0a1e6c9a kept no record;
// the later ones wrote it after the files, so a start of theirs cut between
// the two left files that their record does not name. Frozen: the record
// knows every later version, so nothing is added, written again or removed.
// One version a line: its size (bytes) and its digest.

#include "app/shipped_digests.h"

#include <algorithm>
#include <span>

namespace merivane {

namespace {

struct ShippedVersions {
    // The file's name in data/ and in the working folder.
    std::string_view file;
    // Its versions, in ascending order of size, then of digest.
    std::span<const FileVersion> versions;
};

// clang-format off
constexpr FileVersion kDBFranceseC2008_txt[] = {
    {7745, 0x7ae947d37476d12full},
    {8206, 0xf86ed987f40aa27cull},
    {8241, 0x616c58b704b34fe4ull},
    {8396, 0x84c4b1efa737f74dull},
    {9603, 0x4796b4c93d643c30ull},
    {9874, 0x70504514f491300eull},
    {10064, 0x42f4bfc8c3ecb50full},
    {10075, 0x5425e28f8bbc1925ull},
    {10104, 0x4b88b49627bc779dull},
    {13659, 0x5446e55d6110f391ull},
    {13670, 0x7e89014e5d04edd7ull},
    {13710, 0x38a7b2bf44e60195ull},
    {14120, 0x51e23c488527529eull},
    {14131, 0xedc88b9c284610d6ull},
    {14160, 0xf3de6e63fa2d30acull},
    {15051, 0x3bb1968ed701c34aull},
    {15091, 0x6b41f3b57431ec06ull},
    {15249, 0xe97a08bc32dbb68eull},
    {15294, 0x1b632ba331c74904ull},
    {15301, 0x28720c76c59aee50ull},
    {15310, 0x5c47796a0f35b70eull},
    {15369, 0xe6a64a2d49b7df98ull},
    {15501, 0xe2170aee91f7dedfull},
    {16393, 0x8bd52edfc8c00404ull},
    {16513, 0x57dae93b812d6b36ull},
    {17490, 0x44a0148e6de4c299ull},
    {17499, 0x7f2d35254481d6aaull},
    {17583, 0x29ccbfd44532d4beull},
    {17766, 0x467099912bdf0f79ull},
    {17850, 0xddb6cfc0e6b799e9ull},
    {17958, 0x1d994c676dfa2e9dull},
    {17980, 0xcd0ae418a7ad7a9bull},
    {18124, 0xaeb46defa2cf6d0bull},
    {18232, 0xcfede349d05bc3f7ull},
    {18362, 0x1baff1d1298b7f95ull},
    {18949, 0x10f7fac6c58f28a1ull},
    {20139, 0x70586a79779e1576ull},
    {20726, 0xa9268751cbe9b118ull},
    {21018, 0x19b020c3e4eccd75ull},
};

constexpr FileVersion kDBIngleseC2008_txt[] = {
    {6939, 0x25b1007e2702ead4ull},
    {6999, 0x64e90bd9d73508b7ull},
    {7177, 0xa89b313f6a62eb66ull},
    {8474, 0xb708e98d30f244c6ull},
    {8592, 0x5f5cb21449fd9d4eull},
    {8652, 0xb4d9feb5a2671b23ull},
    {8661, 0x16890dd8f8c67638ull},
    {12446, 0x144fa914fa38b6d9ull},
    {12455, 0x13731bc3f5ed9b36ull},
    {12506, 0xfc6f79e9b2df03d0ull},
    {12515, 0xb6fa85df19ec45e9ull},
    {13756, 0x53011abc6f1cbe0dull},
    {13807, 0x7c3813c4f095749full},
    {13904, 0xf5b2ff3d760800bdull},
    {13949, 0xfd62f5c5e6462934ull},
    {13956, 0x96c5ed7aa378fcedull},
    {13956, 0xa2654fd8d3c13ce9ull},
    {14006, 0xcdbd28f4b54a259cull},
    {15080, 0xe1885b377e9eaf6aull},
    {15182, 0xc6441a094d4d5bd5ull},
    {16099, 0x1d8b1643bc32e18dull},
    {16110, 0xe1d4ddc7f7c7a999ull},
    {16195, 0x67ec9d6daaeaa89full},
    {16365, 0x09446fb478eaa696ull},
    {16450, 0x226707add64f1bbeull},
    {16553, 0xfceefcd3b0f2b66eull},
    {16571, 0xa396ac361211170aull},
    {16713, 0x28f70ff159dd571aull},
    {16816, 0x59bd8772195d5c6aull},
    {16937, 0xa2d61d89c265e5deull},
    {17488, 0x75fa2cad4b931d6eull},
    {18574, 0x5258b76321866e2eull},
    {19125, 0x6fbabee230d92c1eull},
    {19399, 0x59420629c57064e8ull},
};

constexpr FileVersion kMondo_csv[] = {
    {2849776, 0x21ed8e4d2e8db065ull},
};

constexpr ShippedVersions kEarlierBuilds[] = {
    {"DBFranceseC2008.txt", kDBFranceseC2008_txt},
    {"DBIngleseC2008.txt", kDBIngleseC2008_txt},
    {"mondo.csv", kMondo_csv},
};
// clang-format on

std::span<const FileVersion> VersionsOf(std::string_view file) {
    for (const ShippedVersions& shipped : kEarlierBuilds) {
        if (shipped.file == file) {
            return shipped.versions;
        }
    }
    return {};
}

}  // namespace

bool EarlierBuildsShippedASize(std::string_view file, std::uint64_t size) {
    return std::ranges::any_of(VersionsOf(file),
                               [size](const FileVersion& version) { return version.size == size; });
}

bool EarlierBuildsShipped(std::string_view file, const FileVersion& version) {
    return std::ranges::find(VersionsOf(file), version) != VersionsOf(file).end();
}

}  // namespace merivane
