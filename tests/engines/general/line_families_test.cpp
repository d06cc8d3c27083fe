// The line families as "Esegui" reaches them, through the driver.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "line_family_fixture.h"
#include "support/sky_key_for_tests.h"

namespace merivane {
namespace {

// Each family pairs the pointer to its tick box on MDIForm1 with every layer it draws on, so a
// test can tick a family and then look for its lines by layer.
struct Family {
    CheckBox MDIForm1::*box;
    std::vector<std::string> layers;
};

class LineFamiliesTest : public testing::LineFamilyTest {
protected:
    // Unticking CkUNI and every family box leaves nothing drawn by default, so each test ticks
    // only the families it means to check.
    void SetUp() override {
        LineFamilyTest::SetUp();
        tick(f.CkUNI, false);
        for (const Family& family : families()) {
            tick(f.*family.box, false);
        }
        admitEverythingTyped();
    }
    static std::vector<Family> families() {
        return {
            {&MDIForm1::Ck_DayLightCurves, {"delta -23.445°", "Delta opt"}},
            {&MDIForm1::ck_Equinoziale, {"equinox"}},
            {&MDIForm1::ck_Italiche, {"Ita"}},
            {&MDIForm1::ck_babiloniche, {"Bab"}},
            {&MDIForm1::ckTemp, {"Temp"}},
            {&MDIForm1::ck_Sustilare, {"substyle hour"}},
            {&MDIForm1::ck_Lemniscate, {"Analemma"}},
        };
    }
    // A frame wide enough for every family of the default dial.
    void admitEverythingTyped() {
        // As in admitEverything, y0 is the top bound and y1 the bottom one; reversed bounds would
        // admit no sample.
        type({{&f.txtX0, "-1000"}, {&f.txtX1, "1000"}, {&f.txtY0, "1000"}, {&f.txtY1, "-1000"}});
    }
};

TEST_F(LineFamiliesTest, EseguiDrawsEachTickedFamilyAndNoOther) {
    for (const Family& family : families()) {
        SCOPED_TRACE(family.layers.front());
        tick(f.*family.box);
        // Only lines stored from this index on count, so lines left over from earlier iterations
        // are not mistaken for this run's.
        const std::size_t from = nextLine();
        esegui();
        for (const Family& other : families()) {
            for (const std::string& layer : other.layers) {
                // A layer must hold lines exactly when its own family is the ticked one, told
                // apart by comparing member pointers.
                EXPECT_EQ(!linesOn(layer, from).empty(), other.box == family.box) << layer;
            }
        }
        // Unticking here keeps one family ticked per iteration.
        tick(f.*family.box, false);
    }
}

TEST_F(LineFamiliesTest, ASouthernDialGetsTheSouthernAnalemmaAndOptionalLine) {
    tick(f.ck_Lemniscate);
    tick(f.Ck_DayLightCurves);
    type({{&f.txtLAT, "-40"}});
    esegui();
    EXPECT_FALSE(linesOn("Analemma Sud").empty());
    EXPECT_TRUE(linesOn("Analemma").empty());
    EXPECT_FALSE(linesOn("Delta opt").empty());
    // A negative latitude turns the hemisphere sign to -1, which selects the southern analemma
    // layer.
    EXPECT_EQ(Unsealed(dati.SegnoEmisfero), -1);
}

TEST_F(LineFamiliesTest, BadInputsFinishAndDrawNoNonFiniteSegment) {
    for (const Family& family : families()) {
        tick(f.*family.box);
    }
    struct Case {
        const char* what;
        std::vector<std::pair<TextBox MDIForm1::*, std::string>> texts;
    };
    const Case cases[] = {
        {"latitude 0", {{&MDIForm1::txtLAT, "0"}}},
        {"latitude 0 on a vertical wall", {{&MDIForm1::txtLAT, "0"}, {&MDIForm1::txtInc, "0"}}},
        {"latitude 90", {{&MDIForm1::txtLAT, "90"}}},
        {"hour fraction 0", {{&MDIForm1::TxtFraz, "0"}}},
        {"negative hour fraction", {{&MDIForm1::TxtFraz, "-4"}}},
        {"huge hour fraction", {{&MDIForm1::TxtFraz, "1e9"}}},
        {"empty hour range", {{&MDIForm1::TxtInizio, ""}, {&MDIForm1::TxtFine, ""}}},
        {"reversed hour range", {{&MDIForm1::TxtInizio, "20"}, {&MDIForm1::TxtFine, "8"}}},
        {"endless hour range", {{&MDIForm1::TxtInizio, "0"}, {&MDIForm1::TxtFine, "1e300"}}},
        {"txtDelta 90", {{&MDIForm1::txtDelta, "90"}}},
        {"txtDelta -1e300", {{&MDIForm1::txtDelta, "-1e300"}}},
        {"txtDelta unreadable", {{&MDIForm1::txtDelta, "1e999"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the same wall and valid boxes, so only the texts it names differ
        // and no case's input carries over into the next.
        southWallAt45();
        tick(f.CkUNI, false);
        type({{&f.TxtFraz, "2"}, {&f.TxtInizio, "6"}, {&f.TxtFine, "18"}, {&f.txtDelta, "23.445"}});
        for (const auto& [box, text] : c.texts) {
            (f.*box).setText(text);
        }
        esegui();
        // Checks that no family stored a segment from a sample to itself or the same segment twice
        // in a row.
        EXPECT_TRUE(storedOnlyRealSegments());
    }
}

}  // namespace
}  // namespace merivane
