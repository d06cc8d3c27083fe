// The program's folders stand on floors: a file includes only from its own
// folder and from the folders below it, so that every folder can be read,
// built and tested without the ones above it. This reads every #include of
// every file under src/, whatever its name, and names each one that climbs,
// and each circle of files including one another.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/source_tree.h"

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

// Each file (a path relative to src/) with the names its #include lines give:
// every quoted one, and those between brackets that name a file of the tree
// (the standard library's and Qt's do not).
using IncludeMap = std::map<std::string, std::vector<std::string>>;

std::string FolderOf(const std::string& file) {
    const std::string folder = fs::path(file).parent_path().generic_string();
    return folder;
}

IncludeMap IncludesOf(const SourceTree& tree) {
    IncludeMap includes;
    for (const auto& [file, text] : tree) {
        std::vector<std::string>& names = includes[file];
        for (const auto& [name, quoted] : Includes(text)) {
            if (quoted || tree.count(name) > 0) {
                names.push_back(name);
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

// The program's own includes, read once.
const IncludeMap& Program() {
    static const IncludeMap includes = IncludesOf(ReadSourceTree(MERIVANE_SOURCE_DIR));
    return includes;
}

TEST(IncludeFloors, NoIncludeOfTheProgramClimbsAFloor) {
    ASSERT_GT(Program().count("application.cpp"), 0u)
        << "src/ not found at " << MERIVANE_SOURCE_DIR;
    EXPECT_TRUE(Climbs(Program()).empty()) << "includes that climb:" << Listed(Climbs(Program()));
}

TEST(IncludeFloors, NoFilesOfTheProgramIncludeOneAnotherInACircle) {
    const std::optional<std::string> circle = Circle(Program());
    EXPECT_FALSE(circle) << *circle;
}

// The checks themselves, on a few made-up files read as the program's are,
// from memory and from disk: an include inside a comment is none, one
// between brackets counts when it names a file of the tree, and a file of any
// name (an .inl) is read as a header is.
TEST(IncludeFloors, AClimbAFolderOffTheFloorsAndACircleAreNamed) {
    const SourceTree climbing = {
        {"geometry/a.h", "#include \"runtime/b.h\"\n#include \"app/session.h\"\n"},
        {"app/c.cpp",
         "#include \"app/c.h\"\n"
         "#include \"engines/general/d.h\"\n"
         "#include <vector>\n"
         "#include <reports/r.h>\n"
         "#include \"QWidget\"\n"
         "// #include \"glyphs/g.h\"\n"
         "/*\n#include \"reports/r.h\"\n*/\n"},
        {"newfolder/e.h", "  #  include \"runtime/b.h\"\n"},
        {"engines/vertical/f.h", "#include \"engines/general/d.h\"\n#include \"glyphs/g.h\"\n"},
        {"glyphs/strokes.inl", "#include \"reports/r.h\"\n"},
        {"reports/r.h", ""},
    };
    const std::vector<std::string> climbs = {"app/c.cpp -> engines/general/d.h",
                                             "app/c.cpp -> reports/r.h",
                                             "app/c.cpp -> QWidget",
                                             "engines/vertical/f.h -> glyphs/g.h",
                                             "geometry/a.h -> app/session.h",
                                             "glyphs/strokes.inl -> reports/r.h",
                                             "newfolder/e.h -> runtime/b.h"};
    EXPECT_EQ(Climbs(IncludesOf(climbing)), climbs);
    EXPECT_EQ(Climbs(IncludesOf(ReadFromDisk(climbing))), climbs);

    const SourceTree circling = {{"app/a.h", "#include \"app/b.h\"\n"},
                                 {"app/b.h", "#include \"app/c.inl\"\n#include <vector>\n"},
                                 {"app/c.inl", "#include \"app/a.h\"\n"}};
    const std::string circle = "app/a.h -> app/b.h -> app/c.inl -> app/a.h";
    EXPECT_EQ(Circle(IncludesOf(ReadFromDisk(circling))), circle);
    EXPECT_EQ(Circle(IncludesOf(circling)), circle);
    const SourceTree tree = {{"app/a.h", "#include \"app/b.h\"\n"},
                             {"app/b.h", "// #include \"app/a.h\"\n"},
                             {"app/c.h", "#include \"app/b.h\"\n"}};
    EXPECT_FALSE(Circle(IncludesOf(tree)));
}

}  // namespace
}  // namespace merivane::testing
