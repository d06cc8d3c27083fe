// Where a drawing holds the real sun is answered in one place: the real sky
// a run takes (app/real_sky_of_dial.h, geometry/real_sky.h). The compiler
// keeps the most of it (app/sky_key.h): a latitude as typed gives no sign,
// and the dial state's record of the sky (the hemisphere of the last drawing,
// the level plane's mirror and flag, the exact wall) is sealed, read and
// written with a key that only the home and the routines that write the
// record can make; tests/CMakeLists.txt shows the compiler refusing made-up
// routines that read them. This reads every file of src/ for what a type
// does not keep:
//
// - The key: a holder of the key is named only in its own file (and in
//   app/sky_key.h, which declares them).
// - The readings, as text, in any file but those (and app/dati_quadrante.h,
//   which declares the fields): SegnoEmisfero; InclinazioneCopia and
//   TrasformatoOrizzontale; the exact wall's hemisphere; a sign of the
//   latitude typed (the box's reading, txtLAT, LatitudineGradi,
//   LatitudineDigitata, the latitude "Trasforma" read) taken in the same
//   statement, however many lines it spans. They follow aliases: a local
//   that copies the latitude or refers to the exact wall or the dial
//   "Trasforma" read, a local or a field that holds one of these readings,
//   a function whose body takes the sign of its argument (as
//   HemisphereOfLatitude does), and a function that makes any of these
//   readings, at each of its calls.
//
// The rules run on made-up trees, one breach a row, and on the sites an
// earlier build read for itself.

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

// The files read for the readings: all but the conversion's home, the key's
// header and the header that declares the fields. In the other files of the
// key's holders a statement that uses the key is not read.
bool Read(const std::string& file) {
    return file != "app/real_sky_of_dial.cpp" && file != "app/sky_key.h" &&
           file != "app/dati_quadrante.h";
}
bool UsesTheKey(const std::string& file, const Statement& statement) {
    static const std::regex kKey(R"(\bkey\b|\bSkyKey\s*\()");
    return HolderOf(file) != nullptr && std::regex_search(statement.code, kKey);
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

// --- The readings ---

const char* const kHemisphere = "the hemisphere of the last drawing";
const char* const kMirror = "the level plane's mirror";
const char* const kWall = "the exact wall's hemisphere";
const char* const kSign = "the sign of the latitude typed";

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

// Whether any of `words` stands in `code` as text: a quick test before a
// pattern is tried.
bool Mentions(const std::string& code, const std::set<std::string>& words) {
    return std::any_of(words.begin(), words.end(), [&code](const std::string& word) {
        return code.find(word) != std::string::npos;
    });
}

// What a file's statements have made of the latitude typed and of the
// record so far: locals that copy the latitude, refer to the exact wall or
// to the dial "Trasforma" read, and locals that hold a reading.
struct Aliases {
    std::set<std::string> latitudes, exactWalls, typedDials, readings;
};

// The latitude typed in `code`, what carries no sign (its magnitude, its
// test for the equator, its text) left out.
bool NamesTheLatitudeTyped(std::string code, const Aliases& aliases,
                           const std::set<std::string>& typedDialFields) {
    if (!Mentions(code, {"latitude", "txtLAT", "LatitudineGradi", "LatitudineDigitata"}) &&
        !Mentions(code, aliases.latitudes)) {
        return false;
    }
    const std::string source =
        R"((\blatitude\s*\.\s*(value|valueOr|reading)\b|\btxtLAT\b|\bLatitudineGradi\b|\bLatitudineDigitata\b|)"
        R"(\b(TrasformazioneLetta|)" +
        Alternatives(aliases.typedDials) + R"()\s*\.\s*latitude\b|(\.|->)\s*()" +
        Alternatives(typedDialFields) + R"()\s*\.\s*latitude\b|\b()" +
        Alternatives(aliases.latitudes) + R"()\b))";
    static std::map<std::string, std::regex> signFree;
    auto it = signFree.find(source);
    if (it == signFree.end()) {
        it =
            signFree
                .emplace(source, std::regex(source + R"(\s*(\(\s*\))?\s*\.\s*(magnitude|onEquator|)"
                                                     R"(shown|readable)\b|\bfabs\s*\([^()]*\))"))
                .first;
    }
    code = std::regex_replace(code, it->second, " ");
    return Finds(code, source);
}

// A sign taken: a sign function (one of the program's that takes the sign
// of its argument among them), or a comparison with 0 that tells north
// from south.
bool TakesASign(const std::string& code, const std::set<std::string>& signFunctions) {
    return Finds(code, R"(\b()" + Alternatives(signFunctions) +
                           R"()\s*\(|[<>]=?\s*-?0(\.0*)?\b|\b0(\.0*)?\s*[<>])");
}

bool UsesAReadingLocal(const Statement& statement, const Aliases& aliases);

// What a statement reads for itself, or "".
std::string ReadingOf(const Statement& statement, const Aliases& aliases,
                      const std::set<std::string>& signFunctions,
                      const std::set<std::string>& typedDialFields) {
    const std::string& code = statement.code;
    if (code.find("SegnoEmisfero") != std::string::npos && Finds(code, R"(\bSegnoEmisfero\b)")) {
        return kHemisphere;
    }
    if (Finds(code, R"(\b(InclinazioneCopia|TrasformatoOrizzontale)\b)")) {
        return kMirror;
    }
    if (Finds(code, R"(\bTrasformazioneEsatta\b.*\bhemisphere\b|\b()" +
                        Alternatives(aliases.exactWalls) + R"()\s*(\.|->)\s*hemisphere\b)")) {
        return kWall;
    }
    if (NamesTheLatitudeTyped(code, aliases, typedDialFields) && TakesASign(code, signFunctions)) {
        return kSign;
    }
    return UsesAReadingLocal(statement, aliases) ? kSign : "";
}

// Whether a statement names a local that holds a reading.
bool UsesAReadingLocal(const Statement& statement, const Aliases& aliases) {
    for (const std::string& local : aliases.readings) {
        if (statement.code.find(local) != std::string::npos &&
            Finds(statement.code, R"(\b)" + local + R"(\b)")) {
            return true;
        }
    }
    return false;
}

// What a statement reads through a field that holds a reading, or "".
std::string ReadingThroughAField(const Statement& statement,
                                 const std::map<std::string, std::string>& readingFields) {
    for (const auto& [field, reading] : readingFields) {
        if (statement.code.find(field) != std::string::npos &&
            Finds(statement.code, R"((\.|->)\s*)" + field + R"(\b)")) {
            return reading;
        }
    }
    return "";
}

// Whether a value is a sign and nothing else: a sign function's, or the -1
// or 1 a test chooses, or the stored hemisphere itself.
bool HoldsASign(const std::string& value) {
    static const std::regex kSign(
        R"(^\s*(static_cast<[^>]*>\s*\(\s*)?(SignOrOne|Sgn|HemisphereOfLatitude)\s*\(.*|.*\?\s*-?1\s*:\s*-?1\s*|\s*\w+\s*(\.|->)\s*SegnoEmisfero\s*)");
    return std::regex_match(value, kSign);
}

// The name a statement declares or assigns and what it gives it: a local
// ("double phi = ...", "auto& wall = ...", "phi = ...") or a field
// ("d.SegnoLatitudine = ...").
struct Assignment {
    std::string name;
    bool field = false;
    std::string value;
};
std::optional<Assignment> AssignmentOf(const std::string& code) {
    static const std::regex kField(R"(^[\w\s.\->\[\]*()]*?(\.|->)\s*(\w+)\s*=(?!=)(.*)$)");
    static const std::regex kLocal(
        R"(^(?:[\w:<>,]+\s*[&*]*\s+)*(\w+)\s*(?:=(?!=)(.*)|\((.*)\)|\{(.*)\})$)");
    static const std::regex kStatement(
        R"(^(return|if|else|for|while|switch|case|throw|delete)\b.*)");
    std::smatch match;
    if (std::regex_match(code, kStatement)) {
        return std::nullopt;
    }
    if (std::regex_match(code, match, kField)) {
        return Assignment{match.str(2), true, match.str(3)};
    }
    if (std::regex_match(code, match, kLocal)) {
        return Assignment{match.str(1), false, match.str(2) + match.str(3) + match.str(4)};
    }
    return std::nullopt;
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

// Each statement of the tree, outside the key's holders, that makes a
// reading, directly or through an alias or a function: "reading:
// file:line: code".
std::vector<std::string> Readings(const SourceTree& tree) {
    std::map<std::string, SourceStatements> files;
    for (const auto& [file, text] : tree) {
        files[file] = StatementsOf(text);
    }
    const std::set<std::string> signFunctions = SignFunctions(files);
    // Fields that hold a reading, or the dial "Trasforma" read; functions
    // that make one: each found from the readings, until none is new.
    std::map<std::string, std::string> readingFields, readers;
    std::set<std::string> typedDialFields;
    std::map<std::string, std::vector<std::string>> found;
    for (bool grew = true; grew;) {
        grew = false;
        found.clear();
        for (const auto& [file, source] : files) {
            if (!Read(file)) {
                continue;
            }
            Aliases aliases;
            int scope = -1;
            for (const Statement& statement : source.statements) {
                if (UsesTheKey(file, statement)) {
                    continue;
                }
                if (statement.function != scope) {
                    aliases = {};
                    scope = statement.function;
                }
                std::string reading = ReadingOf(statement, aliases, signFunctions, typedDialFields);
                // Made in the statement itself, not through a local, a field or
                // a function that holds one.
                const bool direct = !reading.empty() && !UsesAReadingLocal(statement, aliases);
                const std::optional<Assignment> assigned = AssignmentOf(statement.code);
                if (reading.empty()) {
                    // A field written is not read.
                    Statement read = statement;
                    if (assigned && assigned->field) {
                        read.code = assigned->value;
                    }
                    reading = ReadingThroughAField(read, readingFields);
                }
                bool throughAFunction = false;
                for (const auto& [reader, what] : readers) {
                    const std::string& enclosing =
                        statement.function < 0 ? "" : source.functions[statement.function].name;
                    if (reading.empty() && reader != enclosing && reader != statement.declares &&
                        statement.code.find(reader) != std::string::npos &&
                        Finds(statement.code, R"(\b)" + reader + R"(\s*\()")) {
                        reading = what;
                        throughAFunction = true;
                    }
                }
                if (!reading.empty()) {
                    found[reading].push_back(file + ":" + std::to_string(statement.line) + ": " +
                                             statement.code);
                    if (direct && statement.function >= 0 &&
                        statement.code.rfind("return ", 0) == 0 &&
                        readers.emplace(source.functions[statement.function].name, reading)
                            .second) {
                        grew = true;
                    }
                }
                if (!assigned || !statement.declares.empty()) {
                    continue;
                }
                // A reading kept: in a field where the statement makes it, in a
                // local where it makes it or asks a function for it.
                if (!reading.empty()) {
                    if (assigned->field && direct && HoldsASign(assigned->value)) {
                        grew = readingFields.emplace(assigned->name, reading).second || grew;
                    } else if (!assigned->field && (direct || throughAFunction)) {
                        aliases.readings.insert(assigned->name);
                    }
                } else if (Finds(assigned->value, R"(\bTrasformazioneLetta\b(?!\s*\.))")) {
                    if (assigned->field) {
                        grew = typedDialFields.insert(assigned->name).second || grew;
                    } else {
                        aliases.typedDials.insert(assigned->name);
                    }
                } else if (!assigned->field) {
                    if (Finds(assigned->value, R"(\bTrasformazioneEsatta\b)")) {
                        aliases.exactWalls.insert(assigned->name);
                    } else if (NamesTheLatitudeTyped(assigned->value, aliases, typedDialFields)) {
                        aliases.latitudes.insert(assigned->name);
                    }
                }
            }
        }
    }
    std::vector<std::string> readings;
    for (const auto& [reading, sites] : found) {
        for (const std::string& site : sites) {
            readings.push_back(reading + ": " + site);
        }
    }
    return readings;
}

TEST(RealSkyStructure, NothingButItsHomeDecidesWhereTheDrawingHoldsTheSun) {
    const SourceTree program = ReadSourceTree(MERIVANE_SOURCE_DIR);
    ASSERT_GT(program.count("app/real_sky_of_dial.cpp"), 0u);
    for (const KeyHolder& holder : kKeyHolders) {
        EXPECT_GT(program.count(holder.file), 0u) << holder.file << " is not in src/";
    }
    const std::vector<std::string> keys = KeysOffTheirFiles(program);
    EXPECT_TRUE(keys.empty()) << Listed(keys);
    const std::vector<std::string> readings = Readings(program);
    EXPECT_TRUE(readings.empty()) << "ask the run's real sky (RunContext::sky) instead:"
                                  << Listed(readings);
}

// The first words of each finding ("reading: file:line"), for a table.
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
        {"a generator reads the hemisphere of the last drawing",
         {{"engines/general/day_lines.cpp", "const int hemisphere = dati.SegnoEmisfero;\n"}},
         {"the hemisphere of the last drawing: engines/general/day_lines.cpp:1"}},
        {"a glyph reads the level plane's mirror",
         {{"glyphs/sign.cpp", "if (d.InclinazioneCopia == HalfPi) { mirror = -1; }\n"}},
         {"the level plane's mirror: glyphs/sign.cpp:1"}},
        {"a report computes the level plane's mirror from TrasformatoOrizzontale",
         {{"reports/tables.cpp",
           "int Mirror(const DatiQuadrante& d) {\n"
           "    return d.QuadranteTrasformato == 1 &&\n"
           "           d.TrasformatoOrizzontale == 1 ? -1 : 1;\n"
           "}\n"}},
         {"the level plane's mirror: reports/tables.cpp:2"}},
        {"a mark takes the twin from the exact wall's hemisphere, directly and through a "
         "reference",
         {{"glyphs/mark.cpp",
           "void Mark(const DatiQuadrante& d) {\n"
           "    const int twin = d.TrasformazioneEsatta->hemisphere;\n"
           "    const auto& wall = *d.TrasformazioneEsatta;\n"
           "    const int again = wall.hemisphere;\n"
           "}\n"}},
         {"the exact wall's hemisphere: glyphs/mark.cpp:2",
          "the exact wall's hemisphere: glyphs/mark.cpp:4"}},
        {"a sign of the latitude typed in one statement: a sign function, a comparison, the "
         "hemisphere of the box",
         {{"engines/vertical/reader.cpp", "d.SegnoLatitudine = SignOrOne(d.LatitudineGradi);\n"},
          {"app/startup.cpp", "if (Val(app.mdiForm1.txtLAT.text()) < 0) {\n}\n"},
          {"reports/table.cpp", "const int s = in.latitude.value() >= 0 ? 1 : -1;\n"},
          {"locations/places.cpp", "hemisphere = HemisphereOfLatitude(in.latitude.valueOr(0));\n"}},
         {"the sign of the latitude typed: app/startup.cpp:1",
          "the sign of the latitude typed: engines/vertical/reader.cpp:1",
          "the sign of the latitude typed: locations/places.cpp:1",
          "the sign of the latitude typed: reports/table.cpp:1"}},
        {"the latitude copied into a local, its sign taken on the next line",
         {{"engines/general/day_lines.cpp",
           "void Lines(const RunContext& run) {\n"
           "    const double phi = run.in().latitude.value();\n"
           "    if (phi < 0) {\n"
           "        mirror();\n"
           "    }\n"
           "}\n"}},
         {"the sign of the latitude typed: engines/general/day_lines.cpp:3"}},
        {"a helper of the record takes the sign on its second line, and a generator asks it",
         {{"app/dial_inputs.cpp",
           "int DialInputs::hemisphere() const {\n"
           "    return latitude.value()\n"
           "               < 0 ? -1 : 1;\n"
           "}\n"},
          {"engines/general/day_lines.cpp",
           "void Lines(const RunContext& run) {\n"
           "    const double drawn = run.in().hemisphere() * delta;\n"
           "}\n"}},
         {"the sign of the latitude typed: app/dial_inputs.cpp:2",
          "the sign of the latitude typed: engines/general/day_lines.cpp:2"}},
        {"a function that takes the sign of its argument, given the latitude; a field that "
         "holds the sign, read elsewhere",
         {{"geometry/hemisphere.cpp",
           "DialLatitude DialLatitudeOf(double typed) {\n"
           "    return DialLatitude{typed, HemisphereOfLatitude(typed)};\n"
           "}\n"},
          {"locations/place.cpp",
           "void Place(const DialInputs& in, DatiQuadrante& d) {\n"
           "    const DialLatitude latitude = DialLatitudeOf(in.latitude.valueOr(0));\n"
           "    d.SegnoLatitudine = SignOrOne(d.LatitudineGradi);\n"
           "}\n"},
          {"engines/vertical/zone.cpp",
           "void Zone(DatiQuadrante& d) { d.CorrezioneFuso = 15 + d.SegnoLatitudine * 3; }\n"}},
         {"the sign of the latitude typed: engines/vertical/zone.cpp:1",
          "the sign of the latitude typed: locations/place.cpp:2",
          "the sign of the latitude typed: locations/place.cpp:3"}},
        {"a function gives the level plane's mirror, and each of its callers asks it",
         {{"app/first_dial.cpp",
           "int TransformedHorizontalMirror(const DatiQuadrante& dati) {\n"
           "    return dati.QuadranteTrasformato == 1 && dati.InclinazioneCopia == HalfPi ? -1 : "
           "1;\n"
           "}\n"},
          {"engines/vertical/wall_lines.cpp",
           "void Lines(const DatiQuadrante& dati) {\n"
           "    sky.hemisphere *= TransformedHorizontalMirror(dati);\n"
           "}\n"},
          {"reports/hour_lines_vertical.cpp",
           "double HalfTurn(const DatiQuadrante& d) {\n"
           "    return TransformedHorizontalMirror(d) < 0 ? Pi : 0;\n"
           "}\n"}},
         {"the level plane's mirror: app/first_dial.cpp:2",
          "the level plane's mirror: engines/vertical/wall_lines.cpp:2",
          "the level plane's mirror: reports/hour_lines_vertical.cpp:2"}},
        {"the dial \"Trasforma\" read, kept in a field, its latitude's sign taken",
         {{"reports/equivalent.cpp",
           "void Report(const DatiQuadrante& d, EquivalentRun& run) {\n"
           "    run.typed = d.TrasformazioneLetta;\n"
           "    const int s = HemisphereOfLatitude(run.typed.latitude);\n"
           "}\n"}},
         {"the sign of the latitude typed: reports/equivalent.cpp:3"}},
        {"a key made off its file",
         {{"engines/general/day_lines.cpp",
           "class RealSkyHome { public: static SkyKey key() { return {}; } };\n"}},
         {"a key off its file: engines/general/day_lines.cpp:1"}},
        {"what carries no sign, the key's holders, the declaring header and comments",
         {{"reports/equator.cpp",
           "// no SegnoEmisfero here, nor SignOrOne(d.LatitudineGradi)\n"
           "if (d.LatitudineGradi.onEquator()) { equator(); }\n"
           "const double phi = d.LatitudineGradi.magnitude() * Pi / 180;\n"
           "if (phi > 0) { north(); }\n"
           "Row(d.LatitudineGradi.shown(Number));\n"},
          {"app/real_sky_of_dial.cpp",
           "class RealSkyHome {};\n"
           "const int drawing = dati.SegnoEmisfero.get(RealSkyHome::key()) == -1 ? -1 : 1;\n"},
          {"app/dati_quadrante.h", "Sealed<int> SegnoEmisfero;\n"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breach);
        std::vector<std::string> found = KeysOffTheirFiles(c.tree);
        for (std::string& reading : Readings(c.tree)) {
            found.push_back(std::move(reading));
        }
        std::vector<std::string> named = c.named;
        std::sort(named.begin(), named.end());
        EXPECT_EQ(Sites(found), named) << Listed(found);
    }
}

}  // namespace
}  // namespace merivane::testing
