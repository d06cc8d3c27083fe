// Every version of each shipped data file that the repository's history
// holds, and the file as it stands in data/, is one the program knows it
// shipped. A change to a file of data/ that does not add its digest
// (tools/list_shipped_digests.py) fails here: at the next update the
// program would take that build's file for one the user changed, and keep it.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "app/data_files.h"
#include "app/sequential_file.h"

namespace merivane {
namespace {

namespace fs = std::filesystem;

// What the command writes to its standard output; nothing when it fails.
std::optional<std::string> OutputOf(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    std::string output;
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, got);
    }
    return pclose(pipe) == 0 ? std::optional(output) : std::nullopt;
}

std::string Git(const fs::path& root, const std::string& arguments) {
    const std::optional<std::string> output =
        OutputOf("git -C '" + root.string() + "' " + arguments + " 2>/dev/null");
    EXPECT_TRUE(output) << "git " << arguments;
    return output.value_or("");
}

// The blobs that the commits of HEAD's history gave data/<file>: each change,
// a merge's against each of its parents.
std::set<std::string> BlobsInTheHistory(const fs::path& root, const std::string& file) {
    std::istringstream raw(Git(root,
                               "log --full-history -m --root --raw --no-abbrev --format= "
                               "HEAD -- data/" +
                                   file));
    std::set<std::string> blobs;
    for (std::string line; std::getline(raw, line);) {
        // ":100644 100644 <old blob> <new blob> M<tab>data/<file>"
        std::istringstream fields(line.substr(0, line.find('\t')));
        std::string oldMode, newMode, oldBlob, newBlob, status;
        if (fields >> oldMode >> newMode >> oldBlob >> newBlob >> status && status[0] != 'D') {
            blobs.insert(newBlob);
        }
    }
    return blobs;
}

TEST(ShippedDigests, EveryVersionInTheHistoryAndInDataIsListed) {
    const fs::path data = fs::canonical(MERIVANE_DATA_DIR);
    const fs::path root = data.parent_path();
    const std::optional<std::string> top =
        OutputOf("git -C '" + root.string() + "' rev-parse --show-toplevel 2>/dev/null");
    std::error_code error;
    if (!top || !fs::equivalent(top->substr(0, top->find('\n')), root, error)) {
        GTEST_SKIP() << root << " is not the top of a git repository: no history to read";
    }
    std::size_t fromTheHistory = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
        const std::string file = entry.path().filename().string();
        if (file == kDefaultsFile) {
            continue;  // the user's once copied, never replaced
        }
        for (const std::string& blob : BlobsInTheHistory(root, file)) {
            EXPECT_TRUE(ShippedByABuild(file, Git(root, "cat-file blob " + blob)))
                << file << " as blob " << blob;
            ++fromTheHistory;
        }
        EXPECT_TRUE(ShippedByABuild(file, ReadFileBytes(entry.path().string()).value_or("")))
            << file << " as it stands in data/";
    }
    EXPECT_GT(fromTheHistory, 0u);
}

}  // namespace
}  // namespace merivane
