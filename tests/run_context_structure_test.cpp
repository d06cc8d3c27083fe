// The engines, the glyphs and the reports work on one command's run, not on
// the whole session: no routine the engines or the glyphs offer takes the
// session, and no report reads or writes a box of the main window (they read
// the run's record of the boxes and write through the run). This reads
// src/ and names each declaration and each box access that breaks the rule.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// Every file of the folders under src/ with one of the extensions.
std::vector<fs::path> FilesIn(const std::vector<std::string>& folders,
                              const std::set<std::string>& extensions) {
    std::vector<fs::path> files;
    for (const std::string& folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(MERIVANE_SOURCE_DIR) / folder)) {
            if (entry.is_regular_file() && extensions.count(entry.path().extension().string()) > 0) {
                files.push_back(entry.path());
            }
        }
    }
    return files;
}

std::string Relative(const fs::path& file) {
    return fs::relative(file, MERIVANE_SOURCE_DIR).generic_string();
}

// A declaration that takes the session, by reference or pointer.
const std::regex& TakesTheSession() {
    static const std::regex pattern(R"(\bSession\s*[&*])");
    return pattern;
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

std::string Listed(const std::vector<std::string>& findings) {
    std::string listed;
    for (const std::string& finding : findings) {
        listed += "\n  " + finding;
    }
    return listed;
}

TEST(RunContextStructure, NoRoutineOfTheEnginesOrTheGlyphsTakesTheSession) {
    const std::vector<fs::path> headers = FilesIn({"engines", "glyphs"}, {".h"});
    ASSERT_FALSE(headers.empty()) << "src/ not found at " << MERIVANE_SOURCE_DIR;
    std::vector<std::string> findings;
    for (const fs::path& header : headers) {
        for (std::string& found : Findings(Relative(header), ReadWhole(header), TakesTheSession())) {
            findings.push_back(std::move(found));
        }
    }
    EXPECT_TRUE(findings.empty()) << "declarations that take the session:" << Listed(findings);
}

TEST(RunContextStructure, NoReportReachesTheMainWindow) {
    const std::vector<std::string> controls =
        MainWindowControls(ReadWhole(fs::path(MERIVANE_SOURCE_DIR) / "app" / "mdi_form1.h"));
    ASSERT_GT(controls.size(), 40u) << "the main window's controls were not found";
    const std::regex reaches = ReachesTheMainWindow(controls);
    std::vector<std::string> findings;
    for (const fs::path& file : FilesIn({"reports"}, {".h", ".cpp"})) {
        for (std::string& found : Findings(Relative(file), ReadWhole(file), reaches)) {
            findings.push_back(std::move(found));
        }
    }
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

}  // namespace
}  // namespace merivane::testing
