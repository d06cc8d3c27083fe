// The frozen list of the data files' versions that the builds before the
// working folder's record shipped: it holds the versions of builds far
// apart, nothing in the build writes it again (from a history that a shallow
// clone cuts short), and every file of data/ is one the program copies.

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

// The data files of two commits, as `git show <commit>:data/<file>` gave
// them when this test was written: their size (bytes) and FNV-1a 64 digest.
TEST(ShippedDigests, TheFrozenListHoldsTheFilesOfEarlierBuilds) {
    struct Case {
        const char* commit;
        const char* file;
        FileVersion version;
    } cases[] = {
        // 3266463d: the first French and English dictionaries.
        {"3266463d", "DBFranceseC2008.txt", {8241, 0x616c58b704b34fe4ull}},
        {"3266463d", "DBIngleseC2008.txt", {6999, 0x64e90bd9d73508b7ull}},
        // 0a1e6c9a: the last build before the record.
        {"0a1e6c9a", "DBFranceseC2008.txt", {18362, 0x1baff1d1298b7f95ull}},
        {"0a1e6c9a", "DBIngleseC2008.txt", {16937, 0xa2d61d89c265e5deull}},
        {"0a1e6c9a", "mondo.csv", {2849776, 0x21ed8e4d2e8db065ull}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(EarlierBuildsShippedASize(c.file, c.version.size)) << c.commit << " " << c.file;
        EXPECT_TRUE(EarlierBuildsShipped(c.file, c.version))
            << c.commit << ":data/" << c.file
            << " is missing from the frozen list (src/app/shipped_digests.cpp): a working folder "
               "that build filled would be taken for the user's. Put its version back; the list "
               "is never written again nor shortened.";
    }
    // A version no build shipped, of a size one did ship.
    EXPECT_FALSE(EarlierBuildsShipped("mondo.csv", {2849776, 0x21ed8e4d2e8db066ull}));
    EXPECT_FALSE(EarlierBuildsShippedASize("mondo.csv", 2849777));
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
