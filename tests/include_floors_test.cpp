// The program's folders stand on floors: a file includes only from its own
// folder and from the folders below it, so that every folder can be read,
// built and tested without the ones above it. This reads every #include of
// src/ and names each one that climbs, and each circle of files including
// one another.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace merivane::testing {
namespace {

namespace fs = std::filesystem;

using Folders = std::set<std::string>;

const Folders kGround = {"runtime"};
const Folders kBelowPlot = {"runtime", "ui"};
const Folders kBelowApp = {"runtime", "ui", "geometry", "plot"};
const Folders kBelowEngines = {"runtime", "ui", "geometry", "plot", "app"};

Folders With(Folders below, const Folders& more) {
    below.insert(more.begin(), more.end());
    return below;
}

// The folders each folder of src/ may include from, besides itself. "" is
// the top: the application that wires every subsystem, and main().
const std::map<std::string, Folders>& Reaches() {
    static const std::map<std::string, Folders> reaches = {
        {"runtime", {}},
        {"ui", kGround},
        {"geometry", kGround},
        {"plot", kBelowPlot},
        {"app", kBelowApp},
        {"engines/general", kBelowEngines},
        {"engines/vertical", With(kBelowEngines, {"engines/general"})},
        {"engines/analytic", With(kBelowEngines, {"engines/general"})},
        {"glyphs", With(kBelowEngines, {"engines/general", "engines/vertical"})},
        {"reports", With(kBelowEngines, {"engines/general", "engines/analytic"})},
        {"locations", With(kBelowEngines, {"engines/general"})},
        {"declination", kBelowEngines},
        {"qt", With(kBelowPlot, {"plot", "app"})},
        {"",
         {"runtime", "ui", "geometry", "plot", "app", "engines/general", "engines/vertical",
          "engines/analytic", "glyphs", "reports", "locations", "declination", "qt"}},
    };
    return reaches;
}

// Each file (a path relative to src/) with the project files it includes.
using IncludeMap = std::map<std::string, std::vector<std::string>>;

std::string FolderOf(const std::string& file) {
    const std::string folder = fs::path(file).parent_path().generic_string();
    return folder;
}

IncludeMap ReadIncludes(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    IncludeMap includes;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
            continue;
        }
        const std::string file = fs::relative(entry.path(), root).generic_string();
        std::vector<std::string>& found = includes[file];
        std::ifstream in(entry.path());
        std::smatch match;
        for (std::string line; std::getline(in, line);) {
            if (std::regex_search(line, match, include)) {
                found.push_back(match[1]);
            }
        }
    }
    return includes;
}

// "file -> included" for every include that reaches a folder its own folder
// may not, or a folder that stands on no floor.
std::vector<std::string> Climbs(const IncludeMap& includes) {
    std::vector<std::string> climbs;
    for (const auto& [file, included] : includes) {
        const auto reaches = Reaches().find(FolderOf(file));
        for (const std::string& target : included) {
            const std::string folder = FolderOf(target);
            const bool allowed = reaches != Reaches().end() &&
                                 (folder == reaches->first || reaches->second.count(folder) > 0);
            if (!allowed) {
                climbs.push_back(file + " -> " + target);
            }
        }
    }
    return climbs;
}

// A circle of files each including the next, written "a -> b -> a", or
// nothing. Includes of files outside the map (Qt's, generated ones) end a
// path.
std::optional<std::string> Circle(const IncludeMap& includes) {
    enum class Mark { Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    std::optional<std::string> circle;
    std::function<void(const std::string&)> visit = [&](const std::string& file) {
        marks[file] = Mark::Open;
        path.push_back(file);
        for (const std::string& next : includes.at(file)) {
            if (circle || includes.count(next) == 0) {
                continue;
            }
            const auto mark = marks.find(next);
            if (mark == marks.end()) {
                visit(next);
            } else if (mark->second == Mark::Open) {
                std::string text;
                for (auto at = std::find(path.begin(), path.end(), next); at != path.end(); ++at) {
                    text += *at + " -> ";
                }
                circle = text + next;
            }
        }
        path.pop_back();
        marks[file] = Mark::Done;
    };
    for (const auto& [file, included] : includes) {
        if (!circle && marks.count(file) == 0) {
            visit(file);
        }
    }
    return circle;
}

TEST(IncludeFloors, NoIncludeOfTheProgramClimbsAFloor) {
    const IncludeMap includes = ReadIncludes(MERIVANE_SOURCE_DIR);
    ASSERT_GT(includes.count("application.cpp"), 0u) << "src/ not found at " << MERIVANE_SOURCE_DIR;
    std::string listed;
    for (const std::string& climb : Climbs(includes)) {
        listed += "\n  " + climb;
    }
    EXPECT_TRUE(listed.empty()) << "includes that climb:" << listed;
}

TEST(IncludeFloors, NoFilesOfTheProgramIncludeOneAnotherInACircle) {
    const std::optional<std::string> circle = Circle(ReadIncludes(MERIVANE_SOURCE_DIR));
    EXPECT_FALSE(circle) << *circle;
}

// The checks themselves, on a few made-up files.
TEST(IncludeFloors, AClimbAFolderOffTheFloorsAndACircleAreNamed) {
    const IncludeMap climbing = {
        {"geometry/a.h", {"runtime/b.h", "app/session.h"}},
        {"app/c.cpp", {"app/c.h", "engines/general/d.h", "QWidget"}},
        {"newfolder/e.h", {"runtime/b.h"}},
        {"engines/vertical/f.h", {"engines/general/d.h", "glyphs/g.h"}},
    };
    EXPECT_EQ(Climbs(climbing),
              (std::vector<std::string>{"app/c.cpp -> engines/general/d.h", "app/c.cpp -> QWidget",
                                        "engines/vertical/f.h -> glyphs/g.h",
                                        "geometry/a.h -> app/session.h",
                                        "newfolder/e.h -> runtime/b.h"}));

    const IncludeMap circling = {
        {"app/a.h", {"app/b.h"}}, {"app/b.h", {"app/c.h", "<vector>"}}, {"app/c.h", {"app/a.h"}}};
    EXPECT_EQ(Circle(circling), "app/a.h -> app/b.h -> app/c.h -> app/a.h");
    EXPECT_FALSE(Circle({{"app/a.h", {"app/b.h"}}, {"app/b.h", {}}, {"app/c.h", {"app/b.h"}}}));
}

}  // namespace
}  // namespace merivane::testing
