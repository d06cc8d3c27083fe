// The engines, the glyphs, the locations, the reports and the routines of
// the declination board's folder work on one command's run, not on the whole
// session: they read the run's record of the boxes and write through the run.
// Three rules keep it so; this reads every file under src/ against them.
//
// - Who may include app/session.h and app/mdi_form1.h, directly or through
//   other headers: only the files of kMayReachTheSession that may take the
//   session, each named exactly. The main window's controls are members of
//   MDIForm1, which only these headers define.
// - No header of app/ that the run's routines include (the session's own
//   aside, which they may not include at all) hands out a control or a
//   window, the plot window aside: no function returns one, no public member
//   is one. So a file off the list cannot reach a box.
// - No line of the run's folders takes the session (or the application, which
//   is one), names the main window or uses one of its controls, in any file,
//   except where the list allows it.
//
// The build keeps the first rule too, and more: the run's folders are
// compiled without the session, but for the files of the list
// (src/CMakeLists.txt), and there the session's headers, ui/control.h and
// ui/form.h stop the compiler (tests/CMakeLists.txt shows it), so a file off
// the list sees no control's or window's definition: it can neither make one
// nor use one. A control or a window it declares itself (class TextBox;) it
// can still take and pass on: the compiler lets that through.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/hand_outs.h"
#include "support/source_tree.h"

namespace merivane::testing {
namespace {

// Who may see a window, the session and the main window, and why. A name
// ending in "/" stands for every file of its folder; any other names one
// file.
enum class Reaches {
    Windows,     // sees controls and windows, not the session
    Session,     // takes the session too
    MainWindow,  // names the main window and uses its controls too
};
struct Reach {
    std::vector<std::string> files;
    Reaches reaches;
    const char* why;
};

const Reach kMayReachTheSession[] = {
    {{"app/"},
     Reaches::MainWindow,
     "the session's own folder: the session and its main window, the commands and events that "
     "open runs, the run context that reads the boxes into its record and writes them back"},
    {{"application.h"},
     Reaches::MainWindow,
     "the Application is the session with what lives above app/"},
    {{"application.cpp"}, Reaches::MainWindow, "wires every subsystem into the session"},
    {{"main.cpp"}, Reaches::MainWindow, "makes the Application"},
    {{"qt/"},
     Reaches::MainWindow,
     "the view shows the session's windows, the main window among them, and computes nothing"},
    {{"reports/connect.h", "reports/connect.cpp", "reports/connect_hour_lines.cpp",
      "reports/connect_intercept_tables.h", "reports/connect_intercept_tables.cpp"},
     Reaches::Session,
     "the reports' connectors bind each report's window, which the session owns, and the "
     "window's print menu to the report's service slot"},
    {{"declination/connect.h", "declination/connect.cpp"},
     Reaches::Session,
     "binds the board to the main window's menu entry"},
    {{"declination/frm_declin.h", "declination/frm_declin.cpp",
      "declination/frm_declin_calcola.cpp", "declination/frm_declin_layout.cpp"},
     Reaches::MainWindow,
     "the board is a window of its own over the main window, not a run: it takes the place from "
     "the main window's boxes when it loads, and hands back the place, the sun's declination and "
     "its hour angle"},
    {{"declination/frm_info_dec.h", "declination/frm_info_dec.cpp"},
     Reaches::Windows,
     "the board's instructions, a window of its own that the board opens"},
};

const std::vector<std::string> kSessionHeaders = {"app/session.h", "app/mdi_form1.h"};

// The controls and the windows: the classes derived from these, and these.
const std::set<std::string> kControlsAndWindows = {"Control", "Form", "Session"};
// What a run may be handed of them: the plot window and its drawing surface,
// where every routine draws.
const std::set<std::string> kPlotWindow = {"frmIX", "daZoza"};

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
    return files.back() == '/' ? file.rfind(files, 0) == 0 : file == files;
}

bool InRunFolder(const std::string& file) {
    for (const RunFolder& folder : kRunFolders) {
        if (Matches(file, folder.folder)) {
            return true;
        }
    }
    return false;
}

// The list, one entry a line with its reason, for a failure's message.
std::string WhoMayAndWhy() {
    std::string listed;
    for (const Reach& reach : kMayReachTheSession) {
        std::string files;
        for (const std::string& file : reach.files) {
            files += (files.empty() ? "" : ", ") + file;
        }
        listed += "\n  " + files + ": " + reach.why;
    }
    return listed;
}

// The entry of the list that `file` falls under, or none.
const Reach* ReachOf(const std::string& file) {
    for (const Reach& reach : kMayReachTheSession) {
        for (const std::string& files : reach.files) {
            if (Matches(file, files)) {
                return &reach;
            }
        }
    }
    return nullptr;
}

// Whether `file` may take the session, and so include its headers.
bool MayTakeTheSession(const std::string& file) {
    const Reach* reach = ReachOf(file);
    return reach != nullptr && reach->reaches != Reaches::Windows;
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

// Every file `file` includes, directly or through others (going no further
// than the files of `ends`), each with the file that includes it on the
// shortest way there; `file` itself comes from "".
std::map<std::string, std::string> IncludedFrom(const IncludeGraph& graph, const std::string& file,
                                                const std::vector<std::string>& ends = {}) {
    std::map<std::string, std::string> reachedFrom = {{file, ""}};
    std::queue<std::string> next;
    next.push(file);
    while (!next.empty()) {
        const std::string at = next.front();
        next.pop();
        if (at != file && std::find(ends.begin(), ends.end(), at) != ends.end()) {
            continue;
        }
        for (const std::string& included : graph.at(at)) {
            if (reachedFrom.emplace(included, at).second) {
                next.push(included);
            }
        }
    }
    return reachedFrom;
}

// The shortest chain of includes from `file` to a session header, written
// "file -> header -> app/session.h", or "".
std::string ChainToTheSession(const IncludeGraph& graph, const std::string& file) {
    const std::map<std::string, std::string> reachedFrom = IncludedFrom(graph, file);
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
        if (!MayTakeTheSession(file)) {
            if (std::string chain = ChainToTheSession(graph, file); !chain.empty()) {
                found.push_back(std::move(chain));
            }
        }
    }
    return found;
}

// The files of app/ that the run's routines (the run's folders, the list's
// files aside) include, directly or through other headers; the session's
// own headers, which they may not include at all, and what only those
// include, aside.
std::set<std::string> AppHeadersOfTheRuns(const SourceTree& tree) {
    const IncludeGraph graph = IncludeGraphOf(tree);
    std::set<std::string> headers;
    for (const auto& [file, text] : tree) {
        if (!InRunFolder(file) || ReachOf(file) != nullptr) {
            continue;
        }
        for (const auto& [included, from] : IncludedFrom(graph, file, kSessionHeaders)) {
            const bool session =
                std::count(kSessionHeaders.begin(), kSessionHeaders.end(), included) > 0;
            if (Matches(included, "app/") && !session) {
                headers.insert(included);
            }
        }
    }
    return headers;
}

// The controls and the windows of the tree, the plot window aside.
std::set<std::string> ControlsAndWindows(const SourceTree& tree) {
    std::set<std::string> types = TypesDerivedFrom(tree, kControlsAndWindows);
    for (const std::string& plot : kPlotWindow) {
        types.erase(plot);
    }
    return types;
}

// Each line of a header of app/ that the run's routines include where the
// header hands out a control or a window.
std::vector<std::string> HandOutsToTheRuns(const SourceTree& tree) {
    const std::set<std::string> types = ControlsAndWindows(tree);
    std::vector<std::string> found;
    for (const std::string& header : AppHeadersOfTheRuns(tree)) {
        for (std::string& line : HandOuts(header, tree.at(header), types)) {
            found.push_back(std::move(line));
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
            if (!Matches(file, folder.folder) ||
                (reach != nullptr && reach->reaches == Reaches::MainWindow)) {
                continue;
            }
            const auto reachesTheSession = [&](const std::string& line) {
                return NamesTheMainWindow(line) ||
                       (!MayTakeTheSession(file) && TakesTheSession(line)) ||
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
    // Each entry of the list names files the program has.
    for (const Reach& reach : kMayReachTheSession) {
        for (const std::string& files : reach.files) {
            bool used = false;
            for (const auto& [file, text] : Program()) {
                used = used || Matches(file, files);
            }
            EXPECT_TRUE(used) << files << " names no file of the program";
        }
    }
}

TEST(RunContextStructure, NoHeaderTheRunsIncludeHandsOutAControlOrAWindow) {
    const std::set<std::string> types = ControlsAndWindows(Program());
    for (const char* type : {"TextBox", "CheckBox", "OptionButton", "ComboBox", "MenuItem", "Form",
                             "MDIForm1", "Session", "Application", "ReportWindow", "frmDeclin"}) {
        ASSERT_GT(types.count(type), 0u) << type << " is not known for a control or a window";
    }
    ASSERT_GT(AppHeadersOfTheRuns(Program()).count("app/run_context.h"), 0u);
    const std::vector<std::string> found = HandOutsToTheRuns(Program());
    EXPECT_TRUE(found.empty()) << "controls and windows handed to the runs:" << Listed(found);
}

TEST(RunContextStructure, NoRoutineOfARunTakesTheSessionOrReachesTheMainWindow) {
    const std::set<std::string> controls = MainWindowControls(Program().at("app/mdi_form1.h"));
    ASSERT_GT(controls.size(), 100u) << "the main window's controls were not found";
    const std::vector<std::string> found = LinesReachingTheSession(Program());
    EXPECT_TRUE(found.empty()) << "routines that reach the session:" << Listed(found);
}

// The build compiles the run's folders without the session, but for the
// files of the list, which it compiles with the Application: the two name
// the same files.
TEST(RunContextStructure, TheBuildCompilesWithTheSessionTheListedFilesOfTheRunFolders) {
    std::set<std::string> listed;
    for (const auto& [file, text] : Program()) {
        if (InRunFolder(file) && ReachOf(file) != nullptr && file.ends_with(".cpp")) {
            listed.insert(file);
        }
    }
    std::set<std::string> built;
    std::istringstream sources(MERIVANE_BUILT_WITH_THE_SESSION);
    for (std::string file; sources >> file;) {
        if (InRunFolder(file)) {
            built.insert(file);
        }
    }
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(built, listed);
}

// The checks themselves, on made-up trees read as the program's is. The
// tree below keeps to the rules: the session's folder, the top, the view,
// a report's connector and the board's window reach the session as the list
// allows; the run context takes the session, holds it hidden and hands out
// the plot window; the record of the boxes and the services name the main
// window and the session only as what their functions take; a report reads
// the run's record and writes its own window; the board's instructions
// window scrolls its own bar.
const SourceTree kTreeThatKeepsTheRules = {
    {"ui/control.h", "class Control {};\n"},
    {"ui/form.h", "class Form {};\n"},
    {"ui/text_box.h", "#include \"ui/control.h\"\nclass TextBox : public Control {};\n"},
    {"ui/check_box.h",
     "#include \"ui/control.h\"\n"
     "class CheckBox final : public Control {\n"
     "public:\n"
     "    static constexpr int kTicked = 1;\n"
     "};\n"},
    {"plot/frm_ix.h", "#include \"ui/form.h\"\nclass frmIX : public Form {};\n"},
    {"app/mdi_form1.h",
     "#include \"ui/text_box.h\"\n"
     "class MDIForm1 : public Form {\n"
     "public:\n"
     "    TextBox txtLAT{*this, \"txtLAT\"};\n"
     "    // CheckBox ckOld{*this, \"ckOld\"};\n"
     "    CheckBox ckZodiac{*this, \"ckZodiac\"};\n"
     "    ScrollBar VScroll1{*this, \"VScroll1\", Orientation::Vertical};\n"
     "    MenuItem mnuApri{mnuFile, \"mnuApri\"};\n"
     "};\n"},
    {"app/session.h", "#include \"app/mdi_form1.h\"\nclass Session { MDIForm1 mdiForm1; };\n"},
    {"app/report_forms.h",
     "#include \"ui/form.h\"\n"
     "struct Form2 : Form {\n"
     "    TextBox txtLATitude{*this, \"txtLATitude\"};\n"
     "};\n"},
    {"app/dial_inputs.h",
     "#include \"ui/check_box.h\"\n"
     "class MDIForm1;\n"
     "struct DialInputs {\n"
     "    int zodiac = CheckBox::kTicked;\n"
     "};\n"
     "DialInputs ReadDialInputs(const MDIForm1& f);\n"},
    {"app/services.h",
     "class Session;\n"
     "struct Services {\n"
     "    using Routine = std::function<void(Session&)>;\n"
     "    Routine showAbout;\n"
     "};\n"},
    {"app/run_context.h",
     "#include \"app/dial_inputs.h\"\n"
     "#include \"app/services.h\"\n"
     "#include \"plot/frm_ix.h\"\n"
     "class Session;\n"
     "class RunContext {\n"
     "public:\n"
     "    RunContext(Session& app) : app_(app), plot{*this} {}\n"
     "    const DialInputs& in() const;\n"
     "    frmIX& plot;\n"
     "private:\n"
     "    Session& app_;\n"
     "};\n"},
    {"app/run_context.cpp", "#include \"app/run_context.h\"\n#include \"app/session.h\"\n"},
    {"application.h", "#include \"app/session.h\"\n"},
    {"main.cpp", "#include \"application.h\"\n"},
    {"qt/main_window.cpp", "#include \"app/session.h\"\n"},
    {"engines/general/driver.cpp",
     "#include \"app/run_context.h\"\n"
     "// Once read txtLAT.text() through Session& app.\n"
     "void GraficaDiretta(const RunContext& run) {}\n"},
    {"reports/connect.cpp",
     "#include \"app/report_forms.h\"\n"
     "#include \"app/session.h\"\n"
     "void ConnectDialDataReports(Session& app) {}\n"},
    {"reports/fundamental_data.cpp",
     "#include \"app/run_context.h\"\n"
     "void DatiFondamentali(const RunContext& run, Form2& form2) {\n"
     "    const double phi = run.in().latitude.value();\n"
     "    form2.txtLATitude.setText(\"x\");\n"
     "}\n"},
    {"declination/frm_declin.cpp",
     "#include \"app/session.h\"\n"
     "void frmDeclin::Form_Load() { txtLAT.setText(app_.mdiForm1.txtLAT.text()); }\n"},
    {"declination/frm_info_dec.cpp", "void frmInfoDec::Form_Load() { VScroll1.setValue(500); }\n"},
};

// What the three checks find in `tree`.
struct Found {
    std::vector<std::string> includes, handOuts, lines;
    bool operator==(const Found&) const = default;
};

Found FoundIn(const SourceTree& tree) {
    return {FilesReachingTheSession(tree), HandOutsToTheRuns(tree), LinesReachingTheSession(tree)};
}

std::ostream& operator<<(std::ostream& out, const Found& found) {
    return out << "includes:" << Listed(found.includes) << "\nhand-outs:" << Listed(found.handOuts)
               << "\nlines:" << Listed(found.lines);
}

TEST(RunContextStructure, TheChecksNameEachMadeUpBreachOfTheRules) {
    ASSERT_EQ(ReadFromDisk(kTreeThatKeepsTheRules), kTreeThatKeepsTheRules);
    ASSERT_EQ(FoundIn(kTreeThatKeepsTheRules), Found{});
    struct Case {
        const char* breach;
        SourceTree changed;  // files added to the tree, or written over its own
        Found found;
    };
    const Case cases[] = {
        {"a glyph reads txtLAT through MDIForm1&",
         {{"glyphs/latitude_mark.cpp",
           "#include \"app/mdi_form1.h\"\n"
           "\n"
           "double TypedLatitude(const MDIForm1& f) {\n"
           "    return Val(f.txtLAT.text());\n"
           "}\n"}},
         {{"glyphs/latitude_mark.cpp -> app/mdi_form1.h"},
          {},
          {"glyphs/latitude_mark.cpp:3: double TypedLatitude(const MDIForm1& f) {",
           "glyphs/latitude_mark.cpp:4:     return Val(f.txtLAT.text());"}}},
        {"a glyph's .inl, which a source file includes, includes the main window",
         {{"glyphs/digit_strokes.inl", "#include \"app/mdi_form1.h\"\n"},
          {"glyphs/digit_0.cpp", "#include \"digit_strokes.inl\"\n"}},
         {{"glyphs/digit_0.cpp -> glyphs/digit_strokes.inl -> app/mdi_form1.h",
           "glyphs/digit_strokes.inl -> app/mdi_form1.h"},
          {},
          {}}},
        {"a location's source file includes the main window",
         {{"locations/stella.h", "void Stella(const RunContext& run);\n"},
          {"locations/stella.cpp",
           "#include \"locations/stella.h\"\n#include \"app/mdi_form1.h\"\n"}},
         {{"locations/stella.cpp -> app/mdi_form1.h"}, {}, {}}},
        {"an engine's header includes the session, and so does every file including it",
         {{"engines/general/frame.h", "#include \"app/session.h\"\n"},
          {"engines/vertical/driver.cpp", "#include \"engines/general/frame.h\"\n"}},
         {{"engines/general/frame.h -> app/session.h",
           "engines/vertical/driver.cpp -> engines/general/frame.h -> app/session.h"},
          {},
          {}}},
        {"includes found beside the file, between brackets and through the application",
         {{"glyphs/a.h", "#include \"../app/session.h\"\n"},
          {"glyphs/b.cpp", "#include <app/mdi_form1.h>\n"},
          {"locations/c.cpp", "#include \"application.h\"\n"}},
         {{"glyphs/a.h -> app/session.h", "glyphs/b.cpp -> app/mdi_form1.h",
           "locations/c.cpp -> application.h -> app/session.h"},
          {},
          {}}},
        {"the run context hands an engine the latitude box",
         {{"app/run_context.h",
           "#include \"app/dial_inputs.h\"\n"
           "#include \"ui/text_box.h\"\n"
           "class RunContext {\n"
           "public:\n"
           "    const DialInputs& in() const;\n"
           "    const TextBox& latitudeBox() const;\n"
           "};\n"}},
         {{}, {"app/run_context.h:6:     const TextBox& latitudeBox() const;"}, {}}},
        {"the record and the services hand out windows and boxes: a member, a function, a list, an "
         "alias, each to a report that includes them",
         {{"app/dial_inputs.h",
           "#include \"ui/check_box.h\"\n"
           "class MDIForm1;\n"
           "struct DialInputs {\n"
           "    int zodiac = CheckBox::kTicked;\n"
           "    Form* window = nullptr;\n"
           "};\n"
           "MDIForm1& MainWindowOf(const DialInputs& in);\n"},
          {"app/services.h",
           "class Session;\n"
           "struct Services {\n"
           "    std::vector<CheckBox*> ticked() const { return {}; }\n"
           "    using Window = Session;\n"
           "};\n"},
          {"reports/latitude_table.cpp",
           "#include \"app/dial_inputs.h\"\n#include \"app/services.h\"\n"}},
         {{},
          {"app/dial_inputs.h:5:     Form* window = nullptr;",
           "app/dial_inputs.h:7: MDIForm1& MainWindowOf(const DialInputs& in);",
           "app/services.h:3:     std::vector<CheckBox*> ticked() const { return {}; }",
           "app/services.h:4:     using Window = Session;"},
          {}}},
        {"a report's routine takes the session, as only its connector may",
         {{"reports/fundamental_data.h", "void DatiFondamentali(Session const& app);\n"}},
         {{}, {}, {"reports/fundamental_data.h:1: void DatiFondamentali(Session const& app);"}}},
        {"a new report file, named like the connectors, takes the session",
         {{"reports/connecting_lines.cpp",
           "#include \"app/session.h\"\n"
           "void ConnectingLines(Session& app) {}\n"}},
         {{"reports/connecting_lines.cpp -> app/session.h"},
          {},
          {"reports/connecting_lines.cpp:2: void ConnectingLines(Session& app) {}"}}},
        {"a report's connector reads a box and unticks another",
         {{"reports/connect_hour_lines.cpp",
           "#include \"app/session.h\"\n"
           "void ConnectHourLineReports(Session& app) {\n"
           "    const MDIForm1& f = app.mdiForm1;\n"
           "    zodiac->setValue(f.ckZodiac.value());\n"
           "    zodiac->setValue(0);\n"
           "}\n"}},
         {{},
          {},
          {"reports/connect_hour_lines.cpp:3:     const MDIForm1& f = app.mdiForm1;",
           "reports/connect_hour_lines.cpp:4:     zodiac->setValue(f.ckZodiac.value());"}}},
        {"a routine of the board's folder outside its window takes the main window",
         {{"declination/sun_report.cpp",
           "#include \"app/mdi_form1.h\"\n"
           "void SunReport(frmDeclin& board, MDIForm1& f, Application* app) {\n"
           "    f.txtLAT.setText(board.txtLAT.text());\n"
           "}\n"}},
         {{"declination/sun_report.cpp -> app/mdi_form1.h"},
          {},
          {"declination/sun_report.cpp:2: void SunReport(frmDeclin& board, MDIForm1& f, "
           "Application* app) {"}}},
        {"what comments say is not code",
         {{"engines/analytic/notes.cpp",
           "// #include \"app/session.h\"\n"
           "/*\n"
           "#include \"app/mdi_form1.h\"\n"
           "void Old(Session& app) { app.mdiForm1.txtLAT.text(); }\n"
           "*/\n"
           "const char kQuote = '\"';  // Session& app, txtLAT.text()\n"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breach);
        SourceTree tree = kTreeThatKeepsTheRules;
        for (const auto& [file, text] : c.changed) {
            tree[file] = text;
        }
        EXPECT_EQ(FoundIn(tree), c.found) << "in memory";
        EXPECT_EQ(FoundIn(ReadFromDisk(tree)), c.found) << "read from disk";
    }
}

}  // namespace
}  // namespace merivane::testing
