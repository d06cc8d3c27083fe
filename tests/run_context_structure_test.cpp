// The engines, the glyphs, the locations and the reports work on one
// command's run, not on the whole session: no routine of the engines, the
// glyphs or the locations takes the session, in a header or in a source file,
// and no report reads or writes a box of the main window (they read the run's
// record of the boxes and write through the run). This reads every source
// file of src/ and names each line that breaks the rule.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace merivane::testing {
namespace {

namespace fs = std::filesystem;

// A source text with its comments blanked out, line breaks kept, so that a
// comment that speaks of the session or of a box is not taken for code.
std::string WithoutComments(const std::string& text) {
    std::string code;
    code.reserve(text.size());
    enum class State { Code, Line, Block, String } state = State::Code;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        const char next = k + 1 < text.size() ? text[k + 1] : '\0';
        switch (state) {
            case State::Code:
                if (c == '/' && next == '/') {
                    state = State::Line;
                    ++k;
                    continue;
                }
                if (c == '/' && next == '*') {
                    state = State::Block;
                    ++k;
                    continue;
                }
                if (c == '"') {
                    state = State::String;
                }
                code += c;
                break;
            case State::Line:
                if (c == '\n') {
                    state = State::Code;
                    code += c;
                }
                break;
            case State::Block:
                if (c == '*' && next == '/') {
                    state = State::Code;
                    ++k;
                } else if (c == '\n') {
                    code += c;
                }
                break;
            case State::String:
                code += c;
                if (c == '\\' && next != '\0') {
                    code += next;
                    ++k;
                } else if (c == '"') {
                    state = State::Code;
                }
                break;
        }
    }
    return code;
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// "name:line: code" for each line of `text` (comments left out) that
// `pattern` finds.
std::vector<std::string> Findings(const std::string& name, const std::string& text,
                                  const std::regex& pattern) {
    std::vector<std::string> found;
    std::istringstream lines(WithoutComments(text));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (std::regex_search(line, pattern)) {
            found.push_back(name + ":" + std::to_string(number) + ": " + line);
        }
    }
    return found;
}

// The source files of a tree, each by its path relative to the tree's root
// (with "/" between folders) with its text.
using SourceTree = std::map<std::string, std::string>;

// Every .h and .cpp file under `root`.
SourceTree ReadTree(const fs::path& root) {
    SourceTree tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) {
            tree[fs::relative(entry.path(), root).generic_string()] = ReadWhole(entry.path());
        }
    }
    return tree;
}

// Whether `file` lies in one of the folders and has one of the extensions.
bool OneOf(const std::string& file, const std::vector<std::string>& folders,
           const std::set<std::string>& extensions) {
    if (extensions.count(fs::path(file).extension().string()) == 0) {
        return false;
    }
    for (const std::string& folder : folders) {
        if (file.rfind(folder + "/", 0) == 0) {
            return true;
        }
    }
    return false;
}

// The findings of `pattern` in each file of `tree` that lies in one of the
// folders and has one of the extensions.
std::vector<std::string> FindingsIn(const SourceTree& tree, const std::vector<std::string>& folders,
                                    const std::set<std::string>& extensions,
                                    const std::regex& pattern) {
    std::vector<std::string> found;
    for (const auto& [file, text] : tree) {
        if (OneOf(file, folders, extensions)) {
            for (std::string& finding : Findings(file, text, pattern)) {
                found.push_back(std::move(finding));
            }
        }
    }
    return found;
}

// The session (or the application, which is one) taken by reference or
// pointer: in a declaration, a definition or a local.
const std::regex& TakesTheSession() {
    static const std::regex pattern(R"(\b(?:Session|Application)(?:\s+const)?\s*[&*])");
    return pattern;
}

// Each line of the engines, the glyphs or the locations, header or source,
// that takes the session.
std::vector<std::string> RoutinesTakingTheSession(const SourceTree& tree) {
    return FindingsIn(tree, {"engines", "glyphs", "locations"}, {".h", ".cpp"}, TakesTheSession());
}

// The names of the main window's controls, as its model declares them.
std::vector<std::string> MainWindowControls(const std::string& header) {
    static const std::regex control(
        R"(\b(?:TextBox|CheckBox|OptionButton|ComboBox|ScrollBar|CommandButton)\s+(\w+)\s*\{)");
    std::vector<std::string> names;
    const std::string code = WithoutComments(header);
    for (auto it = std::sregex_iterator(code.begin(), code.end(), control);
         it != std::sregex_iterator(); ++it) {
        names.push_back((*it)[1]);
    }
    return names;
}

// The main window itself, or one of `controls` read or written.
std::regex ReachesTheMainWindow(const std::vector<std::string>& controls) {
    std::string names;
    for (const std::string& name : controls) {
        names += (names.empty() ? "" : "|") + name;
    }
    return std::regex(R"(\bmdiForm1\b|\bMDIForm1\b|\b(?:)" + names +
                      R"()\s*\.\s*(?:text|value|setText|setValue|listIndex|setListIndex)\s*\()");
}

// Each line of a report that reads or writes one of `controls`, or reaches
// the main window itself.
std::vector<std::string> ReportsReachingTheMainWindow(const SourceTree& tree,
                                                      const std::vector<std::string>& controls) {
    return FindingsIn(tree, {"reports"}, {".h", ".cpp"}, ReachesTheMainWindow(controls));
}

std::string Listed(const std::vector<std::string>& findings) {
    std::string listed;
    for (const std::string& finding : findings) {
        listed += "\n  " + finding;
    }
    return listed;
}

// The program's own sources, read once.
const SourceTree& Program() {
    static const SourceTree tree = ReadTree(MERIVANE_SOURCE_DIR);
    return tree;
}

TEST(RunContextStructure, NoRoutineOfTheEnginesTheGlyphsOrTheLocationsTakesTheSession) {
    ASSERT_GT(Program().count("application.cpp"), 0u)
        << "src/ not found at " << MERIVANE_SOURCE_DIR;
    const std::vector<std::string> findings = RoutinesTakingTheSession(Program());
    EXPECT_TRUE(findings.empty()) << "routines that take the session:" << Listed(findings);
}

TEST(RunContextStructure, NoReportReachesTheMainWindow) {
    const std::vector<std::string> controls = MainWindowControls(Program().at("app/mdi_form1.h"));
    ASSERT_GT(controls.size(), 40u) << "the main window's controls were not found";
    const std::vector<std::string> findings = ReportsReachingTheMainWindow(Program(), controls);
    EXPECT_TRUE(findings.empty()) << "reports that reach the main window:" << Listed(findings);
}

// The checks themselves, on made-up files.
TEST(RunContextStructure, TheSessionAndTheBoxesAreFoundOutsideComments) {
    const std::string engine =
        "// Takes the Session& of old.\n"
        "void Draw(const RunContext& run);\n"
        "void Old(Session& app);  // the one to name\n"
        "/* Session& in a block\n   comment */ void Kept(Session *app);\n";
    EXPECT_EQ(Findings("e.h", engine, TakesTheSession()),
              (std::vector<std::string>{"e.h:3: void Old(Session& app);  ",
                                        "e.h:5:  void Kept(Session *app);"}));

    const std::string window =
        "class MDIForm1 : public Form {\n"
        "    TextBox txtLAT{*this, \"txtLAT\"};\n"
        "    // CheckBox ckOld{*this, \"ckOld\"};\n"
        "    CheckBox ck_Etna{*this, \"ck_Etna\"};\n"
        "    Label lblLatitudine{*this, \"lblLatitudine\"};\n"
        "};\n";
    const std::vector<std::string> controls = MainWindowControls(window);
    EXPECT_EQ(controls, (std::vector<std::string>{"txtLAT", "ck_Etna"}));
    const std::string report =
        "const double phi = run.in().latitude.value();\n"
        "const double typed = Val(f.txtLAT.text());\n"
        "if (f.ck_Etna.value() != 0) {}\n"
        "// app.mdiForm1.txtLAT.text() of old\n"
        "const MDIForm1& f = app.mdiForm1;\n"
        "form2.txtLATitude.setText(\"x\");\n";
    EXPECT_EQ(Findings("r.cpp", report, ReachesTheMainWindow(controls)),
              (std::vector<std::string>{"r.cpp:2: const double typed = Val(f.txtLAT.text());",
                                        "r.cpp:3: if (f.ck_Etna.value() != 0) {}",
                                        "r.cpp:5: const MDIForm1& f = app.mdiForm1;"}));
}

// Which files the checks read, on a made-up tree: every source file of the
// engines, the glyphs and the locations for the session (a report's
// connector, which binds its window, takes it), every source file of the
// reports for the main window's boxes.
TEST(RunContextStructure, EveryFileOfTheFoldersIsRead) {
    const SourceTree tree = {
        {"app/run_context.cpp", "RunContext::RunContext(Session& app) {}\n"},
        {"engines/general/frame.cpp",
         "namespace {\n"
         "static int MadeUp(Session& app) { return 0; }\n"
         "}  // namespace\n"},
        {"engines/general/frame.h", "DialFrame ReadFrame(const DialInputs& in, double unit);\n"},
        {"engines/vertical/notes.txt", "Session& app\n"},
        {"glyphs/digit_3.cpp", "void Three(Application* app) {}\n"},
        {"locations/stella.h", "void Stella(const RunContext& run);\n"},
        {"locations/stella.cpp",
         "// Once took the Session& of old.\n"
         "void Stella(Session const& app) {}\n"},
        {"reports/connect.cpp", "void ConnectDialDataReports(Session& app) {}\n"},
        {"reports/fundamental_data.cpp", "const double phi = Val(f.txtLAT.text());\n"},
        {"reports/fundamental_data.h", "inline bool Zone(const MDIForm1& f);\n"},
    };
    EXPECT_EQ(RoutinesTakingTheSession(tree),
              (std::vector<std::string>{
                  "engines/general/frame.cpp:2: static int MadeUp(Session& app) { return 0; }",
                  "glyphs/digit_3.cpp:1: void Three(Application* app) {}",
                  "locations/stella.cpp:2: void Stella(Session const& app) {}"}));
    EXPECT_EQ(ReportsReachingTheMainWindow(tree, {"txtLAT"}),
              (std::vector<std::string>{
                  "reports/fundamental_data.cpp:1: const double phi = Val(f.txtLAT.text());",
                  "reports/fundamental_data.h:1: inline bool Zone(const MDIForm1& f);"}));
}

}  // namespace
}  // namespace merivane::testing
