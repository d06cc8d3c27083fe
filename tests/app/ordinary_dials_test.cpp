// Ordinary dials stay as they are drawn today: the display lists, the DXF
// export and the report texts of a few northern dials, compared with the
// files in tests/fixtures/ordinary/ (drawings as a fingerprint of each
// layer, texts and reports whole). Mends at the edges of the geometry (the
// southern hemisphere, the equator, the poles, walls facing exactly east or
// west) must leave these untouched; a change that is meant to alter one of
// them rewrites its file with MERIVANE_UPDATE_ORDINARY=1 and says why in its
// commit.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engines/general/general_fixture.h"

namespace merivane::testing {
namespace {

std::string FixturePath(const std::string& name) {
    return std::string(MERIVANE_FIXTURES_DIR) + "/ordinary/" + name;
}

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Compares `actual` with the fixture `name`, or writes it there when asked to.
void ExpectSameAsFixture(const std::string& name, const std::string& actual) {
    const std::string path = FixturePath(name);
    const char* update = std::getenv("MERIVANE_UPDATE_ORDINARY");
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    const std::string expected = ReadWhole(path);
    ASSERT_FALSE(expected.empty()) << "missing fixture " << path;
    if (expected == actual) {
        return;
    }
    // Name the first line that differs rather than print megabytes.
    std::istringstream a(expected), b(actual);
    std::string lineA, lineB;
    for (int number = 1;; ++number) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) {
            break;
        }
        if (!moreA || !moreB || lineA != lineB) {
            ADD_FAILURE() << name << " differs at line " << number
                          << ":\n  fixture: " << (moreA ? lineA : "<end>")
                          << "\n  now:     " << (moreB ? lineB : "<end>");
            return;
        }
    }
    ADD_FAILURE() << name << " differs";
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

std::string Field(const Tagged& value) {
    std::ostringstream out;
    std::visit(
        [&out](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, double>) {
                out << Number(held);
            } else if constexpr (std::is_same_v<Held, std::monostate>) {
                out << "-";
            } else {
                out << held;
            }
        },
        value);
    return out.str();
}

// FNV-1a, 64 bits: a fingerprint of the records of one layer, so that the
// fixtures stay small and a difference still names its layer.
class Fingerprint {
    std::uint64_t hash_ = 14695981039346656037ull;
    std::size_t count_ = 0;

public:
    void add(const std::string& record) {
        for (const unsigned char c : record) {
            hash_ = (hash_ ^ c) * 1099511628211ull;
        }
        hash_ = (hash_ ^ '\n') * 1099511628211ull;
        ++count_;
    }
    std::string text() const {
        char hex[40];
        std::snprintf(hex, sizeof hex, "%zu %016llx", count_,
                      static_cast<unsigned long long>(hash_));
        return hex;
    }
};

std::string Summary(const std::map<std::string, Fingerprint>& groups) {
    std::string out;
    for (const auto& [group, print] : groups) {
        out += group + ": " + print.text() + "\n";
    }
    return out;
}

// Every record of every list, numbers to 17 digits, fingerprinted by kind
// and layer; the texts written out whole.
std::string Dump(const DisplayLists& lists) {
    std::map<std::string, Fingerprint> groups;
    std::string order;
    for (const KindLetter& kind : lists.ListaOrdine) {
        order += kind.text();
    }
    groups["order"].add(order);
    for (std::size_t k = 1; k < lists.ListaPunti.size(); ++k) {
        const RecordPunto p = lists.ListaPunti[k];
        groups["P " + std::string(p.Layer)].add(Number(p.X) + ' ' + Number(p.Y) + ' ' +
                                                std::to_string(p.Color));
    }
    for (std::size_t k = 1; k < lists.ListaLinee.size(); ++k) {
        const RecordLinea l = lists.ListaLinee[k];
        groups["L " + std::string(l.Layer)].add(
            Number(l.X1) + ' ' + Number(l.Y1) + ' ' + Number(l.X2) + ' ' + Number(l.Y2) + ' ' +
            std::to_string(l.Color) + ' ' + std::to_string(l.DrawWidth));
    }
    for (std::size_t k = 1; k < lists.ListaFigure.size(); ++k) {
        const RecordFigura f = lists.ListaFigure[k];
        groups[std::string(f.Tipo.text()) + ' ' + std::string(f.Layer)].add(
            Number(f.R1) + ' ' + Number(f.R2) + ' ' + Number(f.R3) + ' ' + Number(f.R4) + ' ' +
            std::to_string(f.Color) + ' ' + std::to_string(f.FillColor) + ' ' + Field(f.Valore1) +
            ' ' + Field(f.Valore2) + ' ' + Field(f.Valore3));
    }
    std::string out = Summary(groups);
    for (std::size_t k = 1; k < lists.ListaTesti.size(); ++k) {
        const RecordTesto& t = lists.ListaTesti[k];
        std::string text = t.Testo;
        text.erase(text.find_last_not_of(' ') + 1);
        out += "T " + Number(t.X) + ' ' + Number(t.Y) + ' ' + text + '\n';
    }
    return out;
}

// The DXF's header whole, then its entities fingerprinted by layer.
std::string DxfSummary(const std::string& dxf) {
    const std::string begin = "ENTITIES\r\n";
    const std::size_t entities = dxf.find(begin);
    if (entities == std::string::npos) {
        return dxf;
    }
    std::map<std::string, Fingerprint> groups;
    const std::string separator = " 0 \r\n";
    std::size_t at = entities + begin.size();
    while (at < dxf.size()) {
        std::size_t next = dxf.find(separator, at + separator.size());
        if (next == std::string::npos) {
            next = dxf.size();
        }
        const std::string entity = dxf.substr(at, next - at);
        std::string layer = "-";
        const std::size_t code = entity.find(" 8 \r\n");
        if (code != std::string::npos) {
            const std::size_t from = code + 5;
            layer = entity.substr(from, entity.find("\r\n", from) - from);
        }
        groups[layer].add(entity);
        at = next;
    }
    return dxf.substr(0, entities + begin.size()) + Summary(groups);
}

class OrdinaryDials : public GeneralDialTest {
protected:
    // The drawing's lists and its DXF, each against its fixture.
    void expectDrawingUnchanged(const std::string& name) {
        ExpectSameAsFixture(name + ".lists.txt", Dump(lists()));
        platform.queueInputBox("ordinary");
        plot.cmdDxf.userClick();
        ExpectSameAsFixture(name + ".dxf.txt", DxfSummary(platform.readFile("ordinary.dxf")));
    }

    // Every line family, the numerals and the zodiac signs.
    void tickEverything() {
        for (CheckBox* box : {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Italiche,
                              &f.ck_babiloniche, &f.ckTemp, &f.ck_Equinoziale, &f.ck_Orizzonte,
                              &f.ck_Lemniscate, &f.ck_Sustilare, &f.ck_Triangolo, &f.CkQibla,
                              &f.ckAlt, &f.ckAz, &f.ckAsr, &f.ckRomani, &f.ckArabi, &f.ckZodiac}) {
            tick(*box);
        }
    }
};

TEST_F(OrdinaryDials, TheDefaultDialIsDrawnAsBefore) {
    esegui();
    expectDrawingUnchanged("default");
}

TEST_F(OrdinaryDials, AWallWithEveryFamilyNumeralsAndZodiacIsDrawnAsBefore) {
    southWallAt45();
    type({{&f.txtDec, "-20"}, {&f.TxtStilo, "0.2"}, {&f.txtLonG, "-10"}});
    tickEverything();
    esegui();
    expectDrawingUnchanged("every_family");
}

TEST_F(OrdinaryDials, TheUniversalVerticalDialWithEveryFamilyIsDrawnAsBefore) {
    southWallAt45();
    type({{&f.txtDec, "-20"}, {&f.TxtStilo, "0.2"}, {&f.txtLonG, "-10"}});
    tick(f.CkUNI);
    tickEverything();
    esegui();
    expectDrawingUnchanged("universal_every_family");
}

TEST_F(OrdinaryDials, TheAnalyticDrawingOfAWallIsAsBefore) {
    southWallAt45();
    type({{&f.txtDec, "-20"}, {&f.TxtStilo, "0.2"}, {&f.txtLonG, "-10"}});
    for (CheckBox* box :
         {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Sustilare, &f.ck_Equinoziale,
          &f.ck_Italiche, &f.ck_babiloniche, &f.ckTemp, &f.ck_Lemniscate}) {
        tick(*box);
    }
    f.cmdEqui.click();
    expectDrawingUnchanged("analytic_wall");
}

TEST_F(OrdinaryDials, AHorizontalPlaneWithEveryFamilyIsDrawnAsBefore) {
    southWallAt45();
    type({{&f.txtInc, "90"}, {&f.TxtStilo, "0.2"}, {&f.txtLonG, "-10"}});
    tickEverything();
    esegui();
    expectDrawingUnchanged("horizontal_every_family");
}

TEST_F(OrdinaryDials, AnInclinedPlaneWithEveryFamilyIsDrawnAsBefore) {
    southWallAt45();
    type({{&f.txtDec, "30"}, {&f.txtInc, "45"}, {&f.TxtStilo, "0.2"}, {&f.txtLonG, "-10"}});
    tickEverything();
    esegui();
    expectDrawingUnchanged("inclined_every_family");
}

TEST_F(OrdinaryDials, ATransformedDialWithEveryFamilyIsDrawnAsBefore) {
    transform("50", "30", "45", "0.2", "0");
    tickEverything();
    esegui();
    expectDrawingUnchanged("transformed_every_family");
}

TEST_F(OrdinaryDials, TheAnalyticDrawingOfASouthernWallIsAsBefore) {
    southWallAt45();
    type({{&f.txtLAT, "-35"}, {&f.txtDec, "150"}, {&f.TxtStilo, "0.2"}, {&f.txtLonG, "-10"}});
    for (CheckBox* box :
         {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Sustilare, &f.ck_Equinoziale,
          &f.ck_Italiche, &f.ck_babiloniche, &f.ckTemp, &f.ck_Lemniscate}) {
        tick(*box);
    }
    f.cmdEqui.click();
    expectDrawingUnchanged("analytic_southern_wall");
}

// A document of a plane on the equator facing west, inclined 30 degrees,
// turned into its wall and saved before the wall's hemisphere was kept with
// it: opened, it draws its hour lines, day lines and analemma as it drew.
TEST_F(OrdinaryDials, AnEquatorWallSavedWithoutItsHemisphereIsDrawnAsBefore) {
    platform.queueOpenFile(std::string(MERIVANE_FIXTURES_DIR) +
                           "/equator_walls/no_hemisphere_0_90_30.mvd");
    f.mnuApri.click();
    ASSERT_EQ(dati.QuadranteTrasformato, 1);
    esegui();
    expectDrawingUnchanged("equator_wall_no_hemisphere");
}

// Every report window's text after each report was asked for once.
std::string ReportTexts(Application& app) {
    const std::vector<std::pair<const char*, const ReportWindow*>> windows = {
        {"Form1", &app.form1}, {"Form2", &app.form2}, {"Form3", &app.form3},
        {"Form4", &app.form4}, {"Form6", &app.form6}, {"Form7", &app.form7},
        {"Form8", &app.form8}, {"Form9", &app.form9}, {"Form10", &app.form10}};
    std::string all;
    for (const auto& [name, window] : windows) {
        all += std::string("== ") + name + "\n" + window->text() + "\n";
    }
    return all;
}

TEST_F(OrdinaryDials, EveryReportOfTheDefaultDialReadsAsBefore) {
    f.cmdData.click();
    for (OptionButton* choice :
         {&f.optHorae, &f.OptInter, &f.Option1, &f.OptIta, &f.OptBab, &f.OptTEMP}) {
        choice->setValue(true);
    }
    ExpectSameAsFixture("default_reports.txt", ReportTexts(app));
}

TEST_F(OrdinaryDials, EveryReportOfAWallReadsAsBefore) {
    southWallAt45();
    type({{&f.txtDec, "-20"}, {&f.TxtStilo, "0.2"}});
    f.cmdData.click();
    for (OptionButton* choice :
         {&f.optHorae, &f.OptInter, &f.Option1, &f.OptIta, &f.OptBab, &f.OptTEMP}) {
        choice->setValue(true);
    }
    ExpectSameAsFixture("wall_reports.txt", ReportTexts(app));
}

TEST_F(OrdinaryDials, EveryReportOfATransformedDialReadsAsBefore) {
    transform("50", "30", "45", "0.2", "0");
    f.cmdData.click();
    for (OptionButton* choice :
         {&f.optHorae, &f.OptInter, &f.Option1, &f.OptIta, &f.OptBab, &f.OptTEMP}) {
        choice->setValue(true);
    }
    ExpectSameAsFixture("transformed_reports.txt", ReportTexts(app));
}

}  // namespace
}  // namespace merivane::testing
