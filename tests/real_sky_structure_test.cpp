// Where a drawing holds the real sun is answered in one place: the real sky
// a run takes (app/real_sky_of_dial.h, geometry/real_sky.h). Nothing else
// decides it for itself: no file outside that home reads the hemisphere the
// dial state stores for the last drawing (SegnoEmisfero), the inclination
// "Trasforma" keeps that tells a level plane's wall (InclinazioneCopia,
// which only the transformation writes and documents keep), or the sign of
// the latitude as typed. This reads every source file of src/ against those
// rules, and a small made-up tree to show that each rule catches what it
// names.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/source_tree.h"

namespace merivane::testing {
namespace {

// A rule: what a code line must not hold, and the files that may.
struct Rule {
    const char* what;
    std::regex pattern;
    std::set<std::string> allowed;
};

const std::string kHome = "app/real_sky_of_dial.cpp";
const std::string kDialState = "app/dati_quadrante.h";

// The latitude as typed: the box, the record's value of it and the dial
// state's copies of the typed latitude.
const char* const kTypedLatitude =
    R"((latitude\.value|latitude\.valueOr|txtLAT|LatitudineGradi|LatitudineDigitata|)"
    R"(TrasformazioneLetta\.latitude))";
// A sign taken of it: a sign function, the hemisphere of a latitude, or a
// comparison with 0 that tells north from south.
const char* const kSignRead =
    R"((SignOrOne\s*\(|Sgn\s*\(|HemisphereOfLatitude\s*\(|signbit|copysign|)"
    R"([<>]=?\s*-?0(\.0*)?\b|\b0(\.0*)?\s*[<>]))";

std::vector<Rule> Rules() {
    return {
        {"the hemisphere of the last drawing",
         std::regex(R"(\bSegnoEmisfero\b)"),
         {kHome, kDialState}},
        {"the level plane's mirror",
         std::regex(R"(\bInclinazioneCopia\b)"),
         {kHome, kDialState,
          // The transformation writes it; documents keep it.
          "reports/equivalent_transform.cpp", "app/transformed_document.cpp"}},
        {"the sign of the latitude typed",
         std::regex(std::string(kTypedLatitude) + ".*" + kSignRead + "|" + kSignRead + ".*" +
                    kTypedLatitude),
         {kHome}},
    };
}

// The lines of `tree` that break a rule, "rule: file:line: code".
std::vector<std::string> Breaches(const SourceTree& tree) {
    std::vector<std::string> breaches;
    for (const Rule& rule : Rules()) {
        for (const auto& [file, text] : tree) {
            if (rule.allowed.contains(file)) {
                continue;
            }
            for (const std::string& finding : Findings(file, text, rule.pattern)) {
                breaches.push_back(std::string(rule.what) + ": " + finding);
            }
        }
    }
    return breaches;
}

TEST(RealSkyStructure, NothingButItsHomeDecidesWhereTheDrawingHoldsTheSun) {
    const std::vector<std::string> breaches = Breaches(ReadSourceTree(MERIVANE_SOURCE_DIR));
    EXPECT_TRUE(breaches.empty()) << "ask the run's real sky (RunContext::sky) instead:\n"
                                  << Listed(breaches);
}

// Each rule on a made-up tree: the readings a site could make for itself
// are caught, the home's own and a comment's are not.
TEST(RealSkyStructure, EachRuleCatchesWhatItNames) {
    const SourceTree tree = {
        {"engines/general/day_lines.cpp", "const int hemisphere = dati.SegnoEmisfero;\n"},
        {"glyphs/sign.cpp", "if (d.InclinazioneCopia == HalfPi) { mirror = -1; }\n"},
        {"engines/vertical/reader.cpp", "d.SegnoLatitudine = SignOrOne(d.LatitudineGradi);\n"},
        {"app/startup.cpp", "if (Val(app.mdiForm1.txtLAT.text()) < 0) {\n"},
        {"reports/table.cpp", "const int s = in.latitude.value() >= 0 ? 1 : -1;\n"},
        {"locations/places.cpp", "hemisphere = HemisphereOfLatitude(in.latitude.valueOr(0));\n"},
        {"reports/equator.cpp",
         "// no SegnoEmisfero here\nif (d.LatitudineGradi == 0) { equator(); }\n"},
        {kHome,
         "sky.drawing = dati.SegnoEmisfero == -1 ? -1 : 1;\n"
         "sky.place = HemisphereOfLatitude(in.latitude.value());\n"},
    };
    const std::vector<std::string> breaches = Breaches(tree);
    const std::vector<std::string> expected = {
        "the hemisphere of the last drawing: engines/general/day_lines.cpp:1",
        "the level plane's mirror: glyphs/sign.cpp:1",
        "the sign of the latitude typed: app/startup.cpp:1",
        "the sign of the latitude typed: engines/vertical/reader.cpp:1",
        "the sign of the latitude typed: locations/places.cpp:1",
        "the sign of the latitude typed: reports/table.cpp:1",
    };
    ASSERT_EQ(breaches.size(), expected.size()) << Listed(breaches);
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(breaches[k].rfind(expected[k], 0), 0u) << breaches[k];
    }
}

}  // namespace
}  // namespace merivane::testing
