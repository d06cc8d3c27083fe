// A dial document opened with its numeral boxes ticked: applying the boxes
// sets the numerals going, and their figures stand on the drawing "Apri"
// makes of the document's own dial, as if the user had clicked the boxes
// after it, whatever the program drew before, in a fresh program too.

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/salvataggio.h"
#include "app/startup.h"
#include "application.h"
#include "plane_numerals_fixture.h"
#include "support/figure_recorder.h"
#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

enum class Ticked { None, Arabic, Roman, Both };

struct DocumentRow {
    PlaneNumeralsTest::Plane plane;
    // Saved after "Trasforma": the boxes hold the equivalent wall.
    bool transformed;
    // The drawing "Apri" makes is the mirror of the plane's: a wall south
    // of the equator for a place north of it, or the other way round.
    bool mirrored;
    double delta;  // txtDelta, degrees
    Ticked ticked;
    // False where "Esegui" draws nothing of the document: the general
    // generator refuses a transformed level plane.
    bool drawn = true;
};

// What the program opening the document drew before it.
enum class Before { Nothing, OtherHemisphere, OtherHemisphereCleared };

void PrintTo(const DocumentRow& row, std::ostream* out) {
    const char* ticked[] = {"no numerals", "Arabi", "Numeri Romani", "Arabi and Numeri Romani"};
    *out << row.plane.latitude << "/" << row.plane.declination << "/" << row.plane.inclination
         << (row.transformed ? " transformed" : "") << ", txtDelta " << row.delta << ", "
         << ticked[static_cast<int>(row.ticked)];
}

void PrintTo(Before before, std::ostream* out) {
    const char* drawn[] = {"in a fresh program", "after a dial of the other hemisphere",
                           "after a dial of the other hemisphere, cleared"};
    *out << drawn[static_cast<int>(before)];
}

class NumeralsOfADocument : public PlaneNumeralsTest,
                            public ::testing::WithParamInterface<std::tuple<DocumentRow, Before>> {
protected:
    // The document of the row's dial, saved by this program: the plane
    // typed and drawn ("Esegui"; then "Trasforma"), the sheet about the
    // foot, the numeral boxes ticked. Its path.
    std::string saveDocument(const DocumentRow& row) {
        tick(f.CkUNI, false);
        tick(f.ck_Etna, false);
        type({{&f.txtLAT, Text(row.plane.latitude)},
              {&f.txtDec, Text(row.plane.declination)},
              {&f.txtInc, Text(row.plane.inclination)},
              {&f.TxtStilo, Text(row.plane.orthostyle)},
              {&f.txtLonG, "0"},
              {&f.txtDelta, Text(row.delta)}});
        esegui();
        if (row.transformed) {
            f.cmdTrasforma.click();
        }
        sheetAboutTheFoot();
        tick(f.ckArabi, row.ticked == Ticked::Arabic || row.ticked == Ticked::Both);
        tick(f.ckRomani, row.ticked == Ticked::Roman || row.ticked == Ticked::Both);
        SalvaQuadrante(app, "dial.mvd");
        return platform.pathOf("dial.mvd").string();
    }
};

std::vector<RecordedFigure> OfKind(const std::vector<RecordedFigure>& figures,
                                   const std::string& kind) {
    std::vector<RecordedFigure> found;
    for (const RecordedFigure& figure : figures) {
        if (figure.kind == kind) {
            found.push_back(figure);
        }
    }
    return found;
}

TEST_P(NumeralsOfADocument, StandOnTheDrawingApriMakes) {
    const auto& [row, before] = GetParam();
    const std::string document = saveDocument(row);

    ScriptedPlatform otherPlatform;
    Application other{otherPlatform};
    Main(other);
    MDIForm1& g = other.mdiForm1;
    std::vector<RecordedFigure> placed;
    RecordFigures(other, placed);
    if (before != Before::Nothing) {
        type({{&g.txtLAT, row.plane.latitude > 0 ? "-45" : "45"},
              {&g.txtDec, "30"},
              {&g.txtInc, "0"},
              {&g.TxtStilo, "0.2"},
              {&g.txtLonG, "0"}});
        g.cmdRun.click();
    }
    if (before == Before::OtherHemisphereCleared) {
        other.frmIX.daZoza1.cmdPulisci.userClick();
    }
    otherPlatform.queueOpenFile(document);
    g.mnuApri.click();
    ASSERT_EQ(other.frmIX.caption(), "dial.mvd");
    if (!row.drawn) {
        // No drawing of the document to stand on.
        EXPECT_TRUE(placed.empty());
        return;
    }

    struct Numerals {
        const char* kind;
        bool ticked;
        CheckBox& box;
        std::vector<RecordedFigure> opened;
    };
    const Numerals numerals[] = {
        {"Arabic", row.ticked == Ticked::Arabic || row.ticked == Ticked::Both, g.ckArabi,
         OfKind(placed, "Arabic")},
        {"Roman", row.ticked == Ticked::Roman || row.ticked == Ticked::Both, g.ckRomani,
         OfKind(placed, "Roman")},
    };
    for (const Numerals& n : numerals) {
        SCOPED_TRACE(n.kind);
        const std::vector<RecordedFigure>& opened = n.opened;
        if (!n.ticked) {
            EXPECT_TRUE(opened.empty());
            continue;
        }
        EXPECT_GT(expectFiguresOnShadows(opened, row.plane, row.delta, 0, row.mirrored), 0);
        // The same figures as the user's click that ticks the box after
        // "Apri" (unticked first, a click that draws too).
        n.box.userClick();
        placed.clear();
        n.box.userClick();
        const std::vector<RecordedFigure> clicked = OfKind(placed, n.kind);
        ASSERT_EQ(clicked.size(), opened.size());
        for (std::size_t k = 0; k < opened.size(); ++k) {
            EXPECT_EQ(clicked[k].n, opened[k].n);
            EXPECT_EQ(clicked[k].x, opened[k].x);
            EXPECT_EQ(clicked[k].y, opened[k].y);
        }
    }
}

const DocumentRow kDocuments[] = {
    // Walls of both hemispheres.
    {{45, 0, 0, 0.2}, false, false, 20, Ticked::Arabic},
    {{-45, 30, 0, 0.2}, false, false, 20, Ticked::Roman},
    {{40, -60, 0}, false, false, -20, Ticked::Both},
    {{-35, 150, 0}, false, false, -20, Ticked::Arabic},
    {{45, 0, 0, 0.2}, false, false, 20, Ticked::None},
    // Planes turned into their walls, on either side of the equator; roofs
    // facing the pole, whose wall lies across it.
    {{50, 30, 45, 0.2}, true, false, 20, Ticked::Arabic},
    {{-40, -60, 120}, true, false, -20, Ticked::Both},
    {{10, 180, 45, 0.2}, true, true, 20, Ticked::Arabic},
    {{-10, 180, 45, 0.2}, true, true, 20, Ticked::Roman},
    {{30, 180, 45}, true, true, 20, Ticked::Both},
    // A level plane's wall, which only the universal generator draws.
    {{40, 0, 90}, true, false, 20, Ticked::Both, false},
};

std::string DocumentCaseName(
    const ::testing::TestParamInfo<std::tuple<DocumentRow, Before>>& info) {
    const char* before[] = {"Fresh", "AfterOther", "AfterOtherCleared"};
    std::ostringstream name;
    name << before[static_cast<int>(std::get<1>(info.param))] << "_" << info.index;
    return name.str();
}

INSTANTIATE_TEST_SUITE_P(Documents, NumeralsOfADocument,
                         ::testing::Combine(::testing::ValuesIn(kDocuments),
                                            ::testing::Values(Before::Nothing,
                                                              Before::OtherHemisphere,
                                                              Before::OtherHemisphereCleared)),
                         DocumentCaseName);

}  // namespace
}  // namespace merivane::testing
