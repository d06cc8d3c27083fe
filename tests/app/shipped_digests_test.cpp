// The frozen list of the data files' versions that the builds shipped before
// the working folder's record was written ahead of the files: it holds every
// one of them, nothing in the build writes it again (from a history that a
// shallow clone cuts short), and every file of data/ is one the program
// copies.

#include "app/shipped_digests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "app/data_files.h"
#include "app/sequential_file.h"

namespace merivane {
namespace {

namespace fs = std::filesystem;

// Every version of the data files in the repository's history from its
// first commit to 4a8cd7a, the last build that wrote its record after the
// files (up to 0a1e6c9a the builds kept none), merged branches included, as
// `git rev-list --full-history 4a8cd7a -- data/` and
// `git show <commit>:data/<file>` gave them when this test was written: its
// size (bytes) and FNV-1a 64 digest. The list holds each of them, so a
// version taken out of it fails here. (The defaults file is the user's once
// copied and is not listed.)
TEST(ShippedDigests, TheFrozenListHoldsEveryVersionEarlierBuildsShipped) {
    struct Case {
        const char* file;
        FileVersion version;
    } cases[] = {
        {"DBFranceseC2008.txt", {7745, 0x7ae947d37476d12full}},
        {"DBFranceseC2008.txt", {8206, 0xf86ed987f40aa27cull}},
        {"DBFranceseC2008.txt", {8241, 0x616c58b704b34fe4ull}},
        {"DBFranceseC2008.txt", {8396, 0x84c4b1efa737f74dull}},
        {"DBFranceseC2008.txt", {9603, 0x4796b4c93d643c30ull}},
        {"DBFranceseC2008.txt", {9874, 0x70504514f491300eull}},
        {"DBFranceseC2008.txt", {10064, 0x42f4bfc8c3ecb50full}},
        {"DBFranceseC2008.txt", {10075, 0x5425e28f8bbc1925ull}},
        {"DBFranceseC2008.txt", {10104, 0x4b88b49627bc779dull}},
        {"DBFranceseC2008.txt", {13659, 0x5446e55d6110f391ull}},
        {"DBFranceseC2008.txt", {13670, 0x7e89014e5d04edd7ull}},
        {"DBFranceseC2008.txt", {13710, 0x38a7b2bf44e60195ull}},
        {"DBFranceseC2008.txt", {14120, 0x51e23c488527529eull}},
        {"DBFranceseC2008.txt", {14131, 0xedc88b9c284610d6ull}},
        {"DBFranceseC2008.txt", {14160, 0xf3de6e63fa2d30acull}},
        {"DBFranceseC2008.txt", {15051, 0x3bb1968ed701c34aull}},
        {"DBFranceseC2008.txt", {15091, 0x6b41f3b57431ec06ull}},
        {"DBFranceseC2008.txt", {15249, 0xe97a08bc32dbb68eull}},
        {"DBFranceseC2008.txt", {15294, 0x1b632ba331c74904ull}},
        {"DBFranceseC2008.txt", {15301, 0x28720c76c59aee50ull}},
        {"DBFranceseC2008.txt", {15310, 0x5c47796a0f35b70eull}},
        {"DBFranceseC2008.txt", {15369, 0xe6a64a2d49b7df98ull}},
        {"DBFranceseC2008.txt", {15501, 0xe2170aee91f7dedfull}},
        {"DBFranceseC2008.txt", {16393, 0x8bd52edfc8c00404ull}},
        {"DBFranceseC2008.txt", {16513, 0x57dae93b812d6b36ull}},
        {"DBFranceseC2008.txt", {17490, 0x44a0148e6de4c299ull}},
        {"DBFranceseC2008.txt", {17499, 0x7f2d35254481d6aaull}},
        {"DBFranceseC2008.txt", {17583, 0x29ccbfd44532d4beull}},
        {"DBFranceseC2008.txt", {17766, 0x467099912bdf0f79ull}},
        {"DBFranceseC2008.txt", {17850, 0xddb6cfc0e6b799e9ull}},
        {"DBFranceseC2008.txt", {17958, 0x1d994c676dfa2e9dull}},
        {"DBFranceseC2008.txt", {17980, 0xcd0ae418a7ad7a9bull}},
        {"DBFranceseC2008.txt", {18124, 0xaeb46defa2cf6d0bull}},
        {"DBFranceseC2008.txt", {18232, 0xcfede349d05bc3f7ull}},
        {"DBFranceseC2008.txt", {18362, 0x1baff1d1298b7f95ull}},
        {"DBFranceseC2008.txt", {18949, 0x10f7fac6c58f28a1ull}},
        {"DBFranceseC2008.txt", {20139, 0x70586a79779e1576ull}},
        {"DBFranceseC2008.txt", {20726, 0xa9268751cbe9b118ull}},
        {"DBFranceseC2008.txt", {21018, 0x19b020c3e4eccd75ull}},
        {"DBIngleseC2008.txt", {6939, 0x25b1007e2702ead4ull}},
        {"DBIngleseC2008.txt", {6999, 0x64e90bd9d73508b7ull}},
        {"DBIngleseC2008.txt", {7177, 0xa89b313f6a62eb66ull}},
        {"DBIngleseC2008.txt", {8474, 0xb708e98d30f244c6ull}},
        {"DBIngleseC2008.txt", {8592, 0x5f5cb21449fd9d4eull}},
        {"DBIngleseC2008.txt", {8652, 0xb4d9feb5a2671b23ull}},
        {"DBIngleseC2008.txt", {8661, 0x16890dd8f8c67638ull}},
        {"DBIngleseC2008.txt", {12446, 0x144fa914fa38b6d9ull}},
        {"DBIngleseC2008.txt", {12455, 0x13731bc3f5ed9b36ull}},
        {"DBIngleseC2008.txt", {12506, 0xfc6f79e9b2df03d0ull}},
        {"DBIngleseC2008.txt", {12515, 0xb6fa85df19ec45e9ull}},
        {"DBIngleseC2008.txt", {13756, 0x53011abc6f1cbe0dull}},
        {"DBIngleseC2008.txt", {13807, 0x7c3813c4f095749full}},
        {"DBIngleseC2008.txt", {13904, 0xf5b2ff3d760800bdull}},
        {"DBIngleseC2008.txt", {13949, 0xfd62f5c5e6462934ull}},
        {"DBIngleseC2008.txt", {13956, 0x96c5ed7aa378fcedull}},
        {"DBIngleseC2008.txt", {13956, 0xa2654fd8d3c13ce9ull}},
        {"DBIngleseC2008.txt", {14006, 0xcdbd28f4b54a259cull}},
        {"DBIngleseC2008.txt", {15080, 0xe1885b377e9eaf6aull}},
        {"DBIngleseC2008.txt", {15182, 0xc6441a094d4d5bd5ull}},
        {"DBIngleseC2008.txt", {16099, 0x1d8b1643bc32e18dull}},
        {"DBIngleseC2008.txt", {16110, 0xe1d4ddc7f7c7a999ull}},
        {"DBIngleseC2008.txt", {16195, 0x67ec9d6daaeaa89full}},
        {"DBIngleseC2008.txt", {16365, 0x09446fb478eaa696ull}},
        {"DBIngleseC2008.txt", {16450, 0x226707add64f1bbeull}},
        {"DBIngleseC2008.txt", {16553, 0xfceefcd3b0f2b66eull}},
        {"DBIngleseC2008.txt", {16571, 0xa396ac361211170aull}},
        {"DBIngleseC2008.txt", {16713, 0x28f70ff159dd571aull}},
        {"DBIngleseC2008.txt", {16816, 0x59bd8772195d5c6aull}},
        {"DBIngleseC2008.txt", {16937, 0xa2d61d89c265e5deull}},
        {"DBIngleseC2008.txt", {17488, 0x75fa2cad4b931d6eull}},
        {"DBIngleseC2008.txt", {18574, 0x5258b76321866e2eull}},
        {"DBIngleseC2008.txt", {19125, 0x6fbabee230d92c1eull}},
        {"DBIngleseC2008.txt", {19399, 0x59420629c57064e8ull}},
        {"mondo.csv", {2849776, 0x21ed8e4d2e8db065ull}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(EarlierBuildsShippedASize(c.file, c.version.size))
            << c.file << " " << c.version.size;
        EXPECT_TRUE(EarlierBuildsShipped(c.file, c.version))
            << c.file << " of " << c.version.size << " bytes, digest " << std::hex
            << c.version.digest
            << ", is missing from the frozen list (src/app/shipped_digests.cpp): a working "
               "folder the build that shipped it filled would be taken for the user's. Put its "
               "version back; the list is never written again nor shortened.";
    }
    // A version no build shipped, of a size one did ship; a size none did;
    // a version of one file under another's name.
    EXPECT_FALSE(EarlierBuildsShipped("mondo.csv", {2849776, 0x21ed8e4d2e8db066ull}));
    EXPECT_FALSE(EarlierBuildsShippedASize("mondo.csv", 2849777));
    EXPECT_FALSE(EarlierBuildsShipped("DBIngleseC2008.txt", {8241, 0x616c58b704b34fe4ull}));
}

// The directories of a build tree (CMake's cache marks them), git's own and
// the world outline script's packages are no part of the source.
bool PartOfTheSource(const fs::path& folder) {
    return folder.filename() != ".git" && folder.filename() != "node_modules" &&
           !fs::exists(folder / "CMakeCache.txt");
}

// Every file that drives the build: the CMake files, the Makefile and the CI
// script.
std::vector<fs::path> BuildFiles(const fs::path& root) {
    std::vector<fs::path> files;
    for (auto entry = fs::recursive_directory_iterator(root);
         entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->is_directory() && !PartOfTheSource(entry->path())) {
            entry.disable_recursion_pending();
            continue;
        }
        const std::string name = entry->path().filename().string();
        if (entry->is_regular_file() &&
            (name == "CMakeLists.txt" || entry->path().extension() == ".cmake" ||
             name == "Makefile" || entry->path().parent_path().filename() == ".ci")) {
            files.push_back(entry->path());
        }
    }
    return files;
}

TEST(ShippedDigests, NothingInTheBuildWritesTheFrozenListAgain) {
    const fs::path root = fs::canonical(MERIVANE_DATA_DIR).parent_path();
    const std::vector<fs::path> files = BuildFiles(root);
    ASSERT_TRUE(std::ranges::any_of(
        files, [&](const fs::path& file) { return file == root / "CMakeLists.txt"; }));
    const std::regex writer(R"(shipped_digests|\bgit\b)", std::regex::icase);
    for (const fs::path& file : files) {
        const std::string text = ReadFileBytes(file.string()).value_or("");
        EXPECT_FALSE(std::regex_search(text, writer))
            << file << " names the frozen list or runs git: the list of the versions earlier "
            << "builds shipped is part of the source, and a list written from the history of a "
            << "clone of a few commits would leave out the files of the builds before.";
    }
}

TEST(ShippedDataFiles, EveryFileOfDataIsCopiedIntoTheWorkingFolder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(MERIVANE_DATA_DIR)) {
        const std::string file = entry.path().filename().string();
        EXPECT_EQ(std::ranges::count(kShippedDataFiles, file), 1)
            << "data/" << file << " is not in kShippedDataFiles (src/app/data_files.h): add its "
            << "name there, or the program never copies it into the working folder.";
    }
}

}  // namespace
}  // namespace merivane
