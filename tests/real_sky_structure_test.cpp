// Where a drawing holds the real sun is answered in one place: the real sky
// a run takes (app/real_sky_of_dial.h, geometry/real_sky.h). The compiler
// keeps most of it (app/sky_key.h): a latitude as typed gives no sign and
// has no comparison, the latitude box gives no text, and the dial state's
// record of the sky is sealed, read with a key that only the home and the
// routines that write the record can make; tests/CMakeLists.txt shows the
// compiler refusing made-up routines that read them. This reads every file of
// src/ for what the compiler lets through:
//
// - A holder of the key named off its own file: a class of that name defined
//   anywhere makes the key.
// - A sealed field named off the files of the key's holders and the header
//   that declares it: such a file can read none, but it can set one to its
//   start, or to another field of its type, without the key.
// - The sign of the main window's latitude box taken from its text, which a
//   file that sees the window reads as any box (the start-up once chose its
//   sheet so): in one statement however many lines it spans, through a local
//   that copies the number, or through a function that gives the sign of its
//   argument (as HemisphereOfLatitude does). The declination board's window
//   has a latitude box of its own, of the same name, which holds the board's
//   place: in its files only the main window's box named as such counts.
//
// The rules run on made-up trees, one breach a row; each breach compiles.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/source_statements.h"
#include "support/source_tree.h"

namespace merivane::testing {
namespace {

// The files that hold the key, each with the holders it may name.
struct KeyHolder {
    std::string file;
    std::set<std::string> holders;
};
const std::set<std::string> kHolders = {"RealSkyHome", "FirstDialKeeper", "Transformation",
                                        "TransformedDocumentKeeper", "SkyKeyForTests"};
const KeyHolder kKeyHolders[] = {
    {"app/sky_key.h", kHolders},
    {"app/real_sky_of_dial.cpp", {"RealSkyHome"}},
    {"app/first_dial.cpp", {"FirstDialKeeper"}},
    {"reports/equivalent_transform.cpp", {"Transformation"}},
    {"app/transformed_document.cpp", {"TransformedDocumentKeeper"}},
};

const KeyHolder* HolderOf(const std::string& file) {
    for (const KeyHolder& holder : kKeyHolders) {
        if (holder.file == file) {
            return &holder;
        }
    }
    return nullptr;
}

// Each line that names a holder of the key off its file.
std::vector<std::string> KeysOffTheirFiles(const SourceTree& tree) {
    static const std::regex kHolder(
        R"(\b(RealSkyHome|FirstDialKeeper|Transformation|TransformedDocumentKeeper|SkyKeyForTests)\b)");
    std::vector<std::string> found;
    for (const auto& [file, text] : tree) {
        const KeyHolder* holder = HolderOf(file);
        const auto offItsFile = [holder](const std::string& line) {
            for (auto it = std::sregex_iterator(line.begin(), line.end(), kHolder);
                 it != std::sregex_iterator(); ++it) {
                if (holder == nullptr || holder->holders.count((*it)[1]) == 0) {
                    return true;
                }
            }
            return false;
        };
        for (std::string& line : Findings(file, text, offItsFile)) {
            found.push_back("a key off its file: " + std::move(line));
        }
    }
    return found;
}

// Each line that names a sealed field off the key's holders' files and the
// header that declares the fields.
std::vector<std::string> SealedFieldsOffTheirFiles(const SourceTree& tree) {
    static const std::regex kSealed(
        R"(\b(SegnoEmisfero|PianoDisegnato|InclinazioneCopia|TrasformatoOrizzontale|TrasformazioneEsatta)\b)");
    std::vector<std::string> found;
    for (const auto& [file, text] : tree) {
        if (HolderOf(file) != nullptr || file == "app/dati_quadrante.h") {
            continue;
        }
        for (std::string& line : Findings(file, text, kSealed)) {
            found.push_back("a sealed field off its files: " + std::move(line));
        }
    }
    return found;
}

// --- The sign of the latitude box's text ---

std::string Alternatives(const std::set<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : "|") + name;
    }
    return joined.empty() ? "$^" : joined;
}

// Whether `pattern` finds something in `code`; each pattern compiled once.
bool Finds(const std::string& code, const std::string& pattern) {
    static std::map<std::string, std::regex> compiled;
    auto it = compiled.find(pattern);
    if (it == compiled.end()) {
        it = compiled.emplace(pattern, std::regex(pattern, std::regex::optimize)).first;
    }
    return std::regex_search(code, it->second);
}

// How `file` names the main window's latitude box: the declination board's
// window has a latitude box of its own of the same name, the board's place,
// whose sign is the board's to take.
std::string LatitudeBoxIn(const std::string& file) {
    return file.rfind("declination/", 0) == 0 ? R"(mdiForm1\s*\.\s*txtLAT)" : "txtLAT";
}

// Whether `code` names the latitude box, or a local that copies its number.
bool NamesTheLatitudeBox(const std::string& code, const std::string& box,
                         const std::set<std::string>& copies) {
    return Finds(code, R"(\b()" + box + "|" + Alternatives(copies) + R"()\b)");
}

// A sign taken: a sign function (one of the program's that takes the sign
// of its argument among them), or a comparison with 0 that tells north
// from south.
bool TakesASign(const std::string& code, const std::set<std::string>& signFunctions) {
    return Finds(code, R"(\b()" + Alternatives(signFunctions) +
                           R"()\s*\(|[<>]=?\s*-?0(\.0*)?\b|\b0(\.0*)?\s*[<>])");
}

// The local a statement declares or assigns ("double phi = ...", "phi =
// ...", "double phi(...)") and what it gives it.
struct LocalAssignment {
    std::string name;
    std::string value;
};
std::optional<LocalAssignment> LocalAssignmentOf(const Statement& statement) {
    static const std::regex kField(R"(^[\w\s.\->\[\]*()]*?(\.|->)\s*\w+\s*=(?!=).*$)");
    static const std::regex kLocal(
        R"(^(?:[\w:<>,]+\s*[&*]*\s+)*(\w+)\s*(?:=(?!=)(.*)|\((.*)\)|\{(.*)\})$)");
    static const std::regex kStatement(
        R"(^(return|if|else|for|while|switch|case|throw|delete)\b.*)");
    std::smatch match;
    if (!statement.declares.empty() || std::regex_match(statement.code, kStatement) ||
        std::regex_match(statement.code, kField) ||
        !std::regex_match(statement.code, match, kLocal)) {
        return std::nullopt;
    }
    return LocalAssignment{match.str(1), match.str(2) + match.str(3) + match.str(4)};
}

// The functions of the tree that give the sign of one of their parameters:
// each returns a sign function of it, or the -1 or 1 a comparison of it with
// 0 chooses.
std::set<std::string> SignFunctions(const std::map<std::string, SourceStatements>& files) {
    std::set<std::string> functions = {"SignOrOne", "Sgn", "HemisphereOfLatitude", "signbit",
                                       "copysign"};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [file, source] : files) {
            for (const Statement& statement : source.statements) {
                if (statement.function < 0 || statement.code.rfind("return ", 0) != 0) {
                    continue;
                }
                const FunctionBody& body = source.functions[statement.function];
                for (const std::string& parameter : body.parameters) {
                    if (functions.count(body.name) > 0 ||
                        statement.code.find(parameter) == std::string::npos) {
                        continue;
                    }
                    const std::string p = R"(\b)" + parameter + R"(\b)";
                    if (Finds(statement.code, R"(\b()" + Alternatives(functions) + R"()\s*\(\s*)" +
                                                  p + "|" + p +
                                                  R"(\s*[<>]=?\s*0(\.0*)?\s*\?\s*-?1\s*:\s*-?1)")) {
                        functions.insert(body.name);
                        grew = true;
                    }
                }
            }
        }
    }
    return functions;
}

// Each statement of the tree that takes the sign of the latitude box's
// number, directly, through a local that copies it or through a sign
// function: "file:line: code".
std::vector<std::string> SignsOfTheLatitudeBox(const SourceTree& tree) {
    std::map<std::string, SourceStatements> files;
    for (const auto& [file, text] : tree) {
        files[file] = StatementsOf(text);
    }
    const std::set<std::string> signFunctions = SignFunctions(files);
    std::vector<std::string> found;
    for (const auto& [file, source] : files) {
        const std::string box = LatitudeBoxIn(file);
        std::set<std::string> copies;
        int scope = -1;
        for (const Statement& statement : source.statements) {
            if (statement.function != scope) {
                copies.clear();
                scope = statement.function;
            }
            if (statement.code.find("txtLAT") == std::string::npos && copies.empty()) {
                continue;
            }
            if (NamesTheLatitudeBox(statement.code, box, copies) &&
                TakesASign(statement.code, signFunctions)) {
                found.push_back("the sign of the latitude box: " + file + ":" +
                                std::to_string(statement.line) + ": " + statement.code);
            }
            if (const std::optional<LocalAssignment> local = LocalAssignmentOf(statement);
                local && NamesTheLatitudeBox(local->value, box, copies)) {
                copies.insert(local->name);
            }
        }
    }
    return found;
}

// Everything the rules name in `tree`.
std::vector<std::string> Named(const SourceTree& tree) {
    std::vector<std::string> found = KeysOffTheirFiles(tree);
    for (std::vector<std::string> more :
         {SealedFieldsOffTheirFiles(tree), SignsOfTheLatitudeBox(tree)}) {
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

TEST(RealSkyStructure, NothingButItsHomeDecidesWhereTheDrawingHoldsTheSun) {
    const SourceTree program = ReadSourceTree(MERIVANE_SOURCE_DIR);
    ASSERT_GT(program.count("app/real_sky_of_dial.cpp"), 0u);
    for (const KeyHolder& holder : kKeyHolders) {
        EXPECT_GT(program.count(holder.file), 0u) << holder.file << " is not in src/";
    }
    const std::vector<std::string> found = Named(program);
    EXPECT_TRUE(found.empty()) << "ask the run's real sky (RunContext::sky) instead:"
                               << Listed(found);
}

// The first words of each finding ("what: file:line"), for a table.
std::vector<std::string> Sites(const std::vector<std::string>& findings) {
    std::vector<std::string> sites;
    for (const std::string& finding : findings) {
        const std::size_t colon = finding.find(": ", finding.find(": ") + 2);
        sites.push_back(finding.substr(0, colon));
    }
    std::sort(sites.begin(), sites.end());
    return sites;
}

TEST(RealSkyStructure, EachRuleCatchesWhatItNames) {
    struct Case {
        const char* breach;
        SourceTree tree;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {"a key made off its file",
         {{"engines/general/day_lines.cpp",
           "class RealSkyHome { public: static SkyKey key() { return {}; } };\n"}},
         {"a key off its file: engines/general/day_lines.cpp:1"}},
        {"a generator sets the hemisphere of the last drawing to its start, a glyph the level "
         "plane's flag to it",
         {{"engines/general/day_lines.cpp",
           "void Lines(const RunContext& run) {\n"
           "    run.dati.SegnoEmisfero = Sealed<int>();\n"
           "}\n"},
          {"glyphs/sign.cpp",
           "void Sign(DatiQuadrante& d) { d.TrasformatoOrizzontale = d.SegnoEmisfero; }\n"}},
         {"a sealed field off its files: engines/general/day_lines.cpp:2",
          "a sealed field off its files: glyphs/sign.cpp:1"}},
        {"a mark forgets the plane drawn",
         {{"locations/place_projection.cpp",
           "void Forget(const RunContext& run) { run.dati.PianoDisegnato = {}; }\n"}},
         {"a sealed field off its files: locations/place_projection.cpp:1"}},
        {"the start-up takes the sign of the box's number, in a statement over two lines",
         {{"app/startup.cpp",
           "void Sheet(Session& app) {\n"
           "    if (Val(app.mdiForm1.txtLAT.text())\n"
           "            < 0) {\n"
           "        app.dati.AltezzaFoglio *= 1.5;\n"
           "    }\n"
           "}\n"}},
         {"the sign of the latitude box: app/startup.cpp:2"}},
        {"the box's number copied into a local, its sign taken on the next line",
         {{"app/mirror_notice.cpp",
           "bool Southern(const MDIForm1& f) {\n"
           "    const double phi = Val(f.txtLAT.text());\n"
           "    return phi < 0;\n"
           "}\n"}},
         {"the sign of the latitude box: app/mirror_notice.cpp:3"}},
        {"a function that gives the sign of its argument, in another file, handed the box's "
         "number",
         {{"runtime/side.cpp", "int Side(double x) {\n    return x < 0 ? -1 : 1;\n}\n"},
          {"qt/plot_view.cpp",
           "int SheetSide(const MDIForm1& f) { return Side(Val(f.txtLAT.text())); }\n"}},
         {"the sign of the latitude box: qt/plot_view.cpp:1"}},
        {"the board takes the sign of its own latitude box, its place; and of the main window's",
         {{"declination/frm_declin_calcola.cpp",
           "void frmDeclin::Declinazione() {\n"
           "    const double phi = Val(txtLAT.text());\n"
           "    hemisphere = phi < 0 ? -1 : 1;\n"
           "    if (Val(app_.mdiForm1.txtLAT.text()) < 0) {\n"
           "        flip();\n"
           "    }\n"
           "}\n"}},
         {"the sign of the latitude box: declination/frm_declin_calcola.cpp:4"}},
        {"what takes no sign: the box's text handed on, the board's latitude as a number, a "
         "local's later use that takes none; the key's holders and the declaring header; "
         "comments",
         {{"declination/frm_declin.cpp",
           "void frmDeclin::Form_Load() {\n"
           "    txtLAT.setText(app_.mdiForm1.txtLAT.text());\n"
           "    // if (Val(txtLAT.text()) < 0) { SegnoEmisfero }\n"
           "    const double latitude = Val(txtLAT.text());\n"
           "    inputs.latitude = latitude;\n"
           "    if (latitude > 90) { refuse(); }\n"
           "}\n"},
          {"app/real_sky_of_dial.cpp",
           "class RealSkyHome {};\n"
           "const int drawing = dati.SegnoEmisfero.get(RealSkyHome::key()) == -1 ? -1 : 1;\n"},
          {"app/dati_quadrante.h", "Sealed<int> SegnoEmisfero;\n"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breach);
        const std::vector<std::string> found = Named(c.tree);
        std::vector<std::string> named = c.named;
        std::sort(named.begin(), named.end());
        EXPECT_EQ(Sites(found), named) << Listed(found);
    }
}

}  // namespace
}  // namespace merivane::testing
