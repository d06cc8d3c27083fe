// The engines, the glyphs, the locations, the reports and the routines of
// the declination board's folder work on one command's run, not on the whole
// session: they read the run's record of the boxes and write through the run.
// Two rules keep it so; this reads every source file of src/ against them.
//
// - Who may include app/session.h and app/mdi_form1.h, directly or through
//   other headers: only the files of kMayReachTheSession. The main window's
//   controls are members of MDIForm1, which only these headers define, so a
//   file off the list cannot read or write a box at all.
// - No line of the run's folders takes the session (or the application, which
//   is one), names the main window or uses one of its controls, in a header or
//   a source file, except where the list allows it.

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/source_tree.h"

namespace merivane::testing {
namespace {

// Who may reach the session and the main window, and why. A name ending in
// "/" stands for every file of its folder, one ending in "*" for every file
// whose path begins with the rest.
struct Reach {
    const char* files;
    bool mainWindow;  // may name the main window and use its controls too
    const char* why;
};

const Reach kMayReachTheSession[] = {
    {"app/", true,
     "the session's own folder: the session and its main window, the commands and events that "
     "open runs, the run context that reads the boxes into its record and writes them back"},
    {"application.h", true, "the Application is the session with what lives above app/"},
    {"application.cpp", true, "wires every subsystem into the session"},
    {"main.cpp", true, "makes the Application"},
    {"qt/", true,
     "the view shows the session's windows, the main window among them, and computes nothing"},
    {"reports/connect*", false,
     "a report's connector binds its window, which the session owns, and the window's print "
     "menu to the report's service slot"},
    {"declination/connect*", false, "binds the board to the main window's menu entry"},
    {"declination/frm_declin*", true,
     "the board is a window of its own over the main window, not a run: it takes the place from "
     "the main window's boxes when it loads, and hands back the place, the sun's declination and "
     "its hour angle"},
};

const std::vector<std::string> kSessionHeaders = {"app/session.h", "app/mdi_form1.h"};

// The folders of the routines that run on a command's run. The board's
// folder has windows of its own, whose controls bear names the main window's
// bear too (txtLAT): there the main window is reached only by its name.
struct RunFolder {
    const char* folder;
    bool ownWindows;
};
const RunFolder kRunFolders[] = {{"engines/", false},
                                 {"glyphs/", false},
                                 {"locations/", false},
                                 {"reports/", false},
                                 {"declination/", true}};

bool Matches(const std::string& file, const std::string& files) {
    if (!files.empty() && (files.back() == '/' || files.back() == '*')) {
        const std::string start = files.back() == '*' ? files.substr(0, files.size() - 1) : files;
        return file.rfind(start, 0) == 0;
    }
    return file == files;
}

// The list, one entry a line with its reason, for a failure's message.
std::string WhoMayAndWhy() {
    std::string listed;
    for (const Reach& reach : kMayReachTheSession) {
        listed += std::string("\n  ") + reach.files + ": " + reach.why;
    }
    return listed;
}

// The entry of the list that `file` falls under, or none.
const Reach* ReachOf(const std::string& file) {
    for (const Reach& reach : kMayReachTheSession) {
        if (Matches(file, reach.files)) {
            return &reach;
        }
    }
    return nullptr;
}

// The files of the tree each file includes.
using IncludeGraph = std::map<std::string, std::vector<std::string>>;

IncludeGraph IncludeGraphOf(const SourceTree& tree) {
    IncludeGraph graph;
    for (const auto& [file, text] : tree) {
        graph[file] = IncludedFiles(tree, file);
    }
    return graph;
}

// The shortest chain of includes from `file` to a session header, written
// "file -> header -> app/session.h", or "".
std::string ChainToTheSession(const IncludeGraph& graph, const std::string& file) {
    std::map<std::string, std::string> reachedFrom = {{file, ""}};
    std::queue<std::string> next;
    next.push(file);
    while (!next.empty()) {
        const std::string at = next.front();
        next.pop();
        for (const std::string& included : graph.at(at)) {
            if (reachedFrom.emplace(included, at).second) {
                next.push(included);
            }
        }
    }
    for (const std::string& header : kSessionHeaders) {
        if (header != file && reachedFrom.count(header) > 0) {
            std::string chain = header;
            for (std::string at = reachedFrom.at(header); !at.empty(); at = reachedFrom.at(at)) {
                chain = at + " -> " + chain;
            }
            return chain;
        }
    }
    return "";
}

// Each file off the list that includes app/session.h or app/mdi_form1.h,
// directly or through other headers, with its chain of includes.
std::vector<std::string> FilesReachingTheSession(const SourceTree& tree) {
    const IncludeGraph graph = IncludeGraphOf(tree);
    std::vector<std::string> found;
    for (const auto& [file, included] : graph) {
        if (ReachOf(file) == nullptr) {
            if (std::string chain = ChainToTheSession(graph, file); !chain.empty()) {
                found.push_back(std::move(chain));
            }
        }
    }
    return found;
}

// The names of the main window's controls and menus, as its model declares
// them: `Kind name{owner, "name"...}`.
std::set<std::string> MainWindowControls(const std::string& header) {
    static const std::regex control(R"(\b[A-Z]\w*\s+(\w+)\s*\{\s*(?:\*this|\w+)\s*,\s*")");
    std::set<std::string> names;
    const std::string code = WithoutComments(header);
    for (auto it = std::sregex_iterator(code.begin(), code.end(), control);
         it != std::sregex_iterator(); ++it) {
        names.insert((*it)[1]);
    }
    return names;
}

// The session (or the application) taken by reference or pointer, in a
// declaration, a definition or a local.
bool TakesTheSession(const std::string& line) {
    static const std::regex pattern(R"(\b(?:Session|Application)(?:\s+const)?\s*[&*])");
    return std::regex_search(line, pattern);
}

bool NamesTheMainWindow(const std::string& line) {
    static const std::regex pattern(R"(\b(?:MDIForm1|mdiForm1)\b)");
    return std::regex_search(line, pattern);
}

// One of `controls` used: a member of it, or it as a member.
bool UsesAControl(const std::string& line, const std::set<std::string>& controls) {
    static const std::regex before(R"((\w+)\s*(?:\.|->))");
    static const std::regex after(R"((?:\.|->)\s*(\w+))");
    for (const std::regex* access : {&before, &after}) {
        for (auto it = std::sregex_iterator(line.begin(), line.end(), *access);
             it != std::sregex_iterator(); ++it) {
            if (controls.count((*it)[1]) > 0) {
                return true;
            }
        }
    }
    return false;
}

// Each line of the run's folders that takes the session, names the main
// window or uses one of its controls, where its file may not; the controls
// are those of the tree's app/mdi_form1.h.
std::vector<std::string> LinesReachingTheSession(const SourceTree& tree) {
    const auto header = tree.find("app/mdi_form1.h");
    const std::set<std::string> controls =
        MainWindowControls(header == tree.end() ? "" : header->second);
    std::vector<std::string> found;
    for (const auto& [file, text] : tree) {
        const Reach* reach = ReachOf(file);
        for (const RunFolder& folder : kRunFolders) {
            if (!Matches(file, folder.folder) || (reach != nullptr && reach->mainWindow)) {
                continue;
            }
            const auto reachesTheSession = [&](const std::string& line) {
                return NamesTheMainWindow(line) || (reach == nullptr && TakesTheSession(line)) ||
                       (!folder.ownWindows && UsesAControl(line, controls));
            };
            for (std::string& line : Findings(file, text, reachesTheSession)) {
                found.push_back(std::move(line));
            }
        }
    }
    return found;
}

// The program's own sources, read once.
const SourceTree& Program() {
    static const SourceTree tree = ReadSourceTree(MERIVANE_SOURCE_DIR);
    return tree;
}

TEST(RunContextStructure, OnlyTheListedFilesIncludeTheSessionOrTheMainWindow) {
    ASSERT_GT(Program().count("application.cpp"), 0u)
        << "src/ not found at " << MERIVANE_SOURCE_DIR;
    const std::vector<std::string> found = FilesReachingTheSession(Program());
    EXPECT_TRUE(found.empty()) << "files that include the session off the list:" << Listed(found)
                               << "\nwho may, and why:" << WhoMayAndWhy();
    // Each entry of the list allows files the program has.
    for (const Reach& reach : kMayReachTheSession) {
        bool used = false;
        for (const auto& [file, text] : Program()) {
            used = used || Matches(file, reach.files);
        }
        EXPECT_TRUE(used) << reach.files << " names no file of the program";
    }
}

TEST(RunContextStructure, NoRoutineOfARunTakesTheSessionOrReachesTheMainWindow) {
    const std::set<std::string> controls = MainWindowControls(Program().at("app/mdi_form1.h"));
    ASSERT_GT(controls.size(), 100u) << "the main window's controls were not found";
    const std::vector<std::string> found = LinesReachingTheSession(Program());
    EXPECT_TRUE(found.empty()) << "routines that reach the session:" << Listed(found);
}

// The checks themselves, on made-up trees read as the program's is. The
// tree below keeps to the rules: the session's folder, the top, the view,
// a report's connector and the board's window reach the session as the list
// allows, a report reads the run's record and writes its own window, and the
// board's instructions window scrolls its own bar.
const SourceTree kTreeThatKeepsTheRules = {
    {"app/mdi_form1.h",
     "#include \"ui/text_box.h\"\n"
     "class MDIForm1 : public Form {\n"
     "    TextBox txtLAT{*this, \"txtLAT\"};\n"
     "    // CheckBox ckOld{*this, \"ckOld\"};\n"
     "    CheckBox ckZodiac{*this, \"ckZodiac\"};\n"
     "    ScrollBar VScroll1{*this, \"VScroll1\", Orientation::Vertical};\n"
     "    MenuItem mnuApri{mnuFile, \"mnuApri\"};\n"
     "};\n"},
    {"app/session.h", "#include \"app/mdi_form1.h\"\nclass Session { MDIForm1 mdiForm1; };\n"},
    {"app/run_context.h", "class Session;\nclass RunContext { RunContext(Session& app); };\n"},
    {"app/run_context.cpp", "#include \"app/run_context.h\"\n#include \"app/session.h\"\n"},
    {"application.h", "#include \"app/session.h\"\n"},
    {"main.cpp", "#include \"application.h\"\n"},
    {"qt/main_window.cpp", "#include \"app/session.h\"\n"},
    {"ui/text_box.h", ""},
    {"engines/general/driver.cpp",
     "#include \"app/run_context.h\"\n"
     "// Once read txtLAT.text() through Session& app.\n"
     "void GraficaDiretta(const RunContext& run) {}\n"},
    {"reports/connect.cpp",
     "#include \"app/session.h\"\nvoid ConnectDialDataReports(Session& app) {}\n"},
    {"reports/fundamental_data.cpp",
     "void DatiFondamentali(const RunContext& run, Form2& form2) {\n"
     "    const double phi = run.in().latitude.value();\n"
     "    form2.txtLATitude.setText(\"x\");\n"
     "}\n"},
    {"declination/frm_declin.cpp",
     "#include \"app/session.h\"\n"
     "void frmDeclin::Form_Load() { txtLAT.setText(app_.mdiForm1.txtLAT.text()); }\n"},
    {"declination/frm_info_dec.cpp", "void frmInfoDec::Form_Load() { VScroll1.setValue(500); }\n"},
};

TEST(RunContextStructure, TheChecksNameEachMadeUpBreachOfTheRules) {
    ASSERT_TRUE(FilesReachingTheSession(kTreeThatKeepsTheRules).empty());
    ASSERT_TRUE(LinesReachingTheSession(kTreeThatKeepsTheRules).empty());
    struct Case {
        const char* breach;
        SourceTree added;
        std::vector<std::string> includes, lines;
    };
    const Case cases[] = {
        {"a glyph reads txtLAT through MDIForm1&",
         {{"glyphs/latitude_mark.cpp",
           "#include \"app/mdi_form1.h\"\n"
           "\n"
           "double TypedLatitude(const MDIForm1& f) {\n"
           "    return Val(f.txtLAT.text());\n"
           "}\n"}},
         {"glyphs/latitude_mark.cpp -> app/mdi_form1.h"},
         {"glyphs/latitude_mark.cpp:3: double TypedLatitude(const MDIForm1& f) {",
          "glyphs/latitude_mark.cpp:4:     return Val(f.txtLAT.text());"}},
        {"a location's source file includes the main window",
         {{"locations/stella.h", "void Stella(const RunContext& run);\n"},
          {"locations/stella.cpp",
           "#include \"locations/stella.h\"\n#include \"app/mdi_form1.h\"\n"}},
         {"locations/stella.cpp -> app/mdi_form1.h"},
         {}},
        {"an engine's header includes the session, and so does every file including it",
         {{"engines/general/frame.h", "#include \"app/session.h\"\n"},
          {"engines/vertical/driver.cpp", "#include \"engines/general/frame.h\"\n"}},
         {"engines/general/frame.h -> app/session.h",
          "engines/vertical/driver.cpp -> engines/general/frame.h -> app/session.h"},
         {}},
        {"includes found beside the file, between brackets and through the application",
         {{"glyphs/a.h", "#include \"../app/session.h\"\n"},
          {"glyphs/b.cpp", "#include <app/mdi_form1.h>\n"},
          {"locations/c.cpp", "#include \"application.h\"\n"}},
         {"glyphs/a.h -> app/session.h", "glyphs/b.cpp -> app/mdi_form1.h",
          "locations/c.cpp -> application.h -> app/session.h"},
         {}},
        {"a report's routine takes the session, as only its connector may",
         {{"reports/fundamental_data.h", "void DatiFondamentali(Session const& app);\n"}},
         {},
         {"reports/fundamental_data.h:1: void DatiFondamentali(Session const& app);"}},
        {"a report's connector reads a box and unticks another",
         {{"reports/connect_hour_lines.cpp",
           "#include \"app/session.h\"\n"
           "void ConnectHourLineReports(Session& app) {\n"
           "    const MDIForm1& f = app.mdiForm1;\n"
           "    zodiac->setValue(f.ckZodiac.value());\n"
           "    zodiac->setValue(0);\n"
           "}\n"}},
         {},
         {"reports/connect_hour_lines.cpp:3:     const MDIForm1& f = app.mdiForm1;",
          "reports/connect_hour_lines.cpp:4:     zodiac->setValue(f.ckZodiac.value());"}},
        {"a routine of the board's folder outside its window takes the main window",
         {{"declination/sun_report.cpp",
           "#include \"app/mdi_form1.h\"\n"
           "void SunReport(frmDeclin& board, MDIForm1& f, Application* app) {\n"
           "    f.txtLAT.setText(board.txtLAT.text());\n"
           "}\n"}},
         {"declination/sun_report.cpp -> app/mdi_form1.h"},
         {"declination/sun_report.cpp:2: void SunReport(frmDeclin& board, MDIForm1& f, "
          "Application* app) {"}},
        {"what comments say is not code",
         {{"engines/analytic/notes.cpp",
           "// #include \"app/session.h\"\n"
           "/*\n"
           "#include \"app/mdi_form1.h\"\n"
           "void Old(Session& app) { app.mdiForm1.txtLAT.text(); }\n"
           "*/\n"
           "const char kQuote = '\"';  // Session& app, txtLAT.text()\n"}},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breach);
        SourceTree tree = kTreeThatKeepsTheRules;
        tree.insert(c.added.begin(), c.added.end());
        EXPECT_EQ(FilesReachingTheSession(tree), c.includes);
        EXPECT_EQ(LinesReachingTheSession(tree), c.lines);
    }
}

}  // namespace
}  // namespace merivane::testing
