#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/leggi_dati.h"
#include "engines/vertical/dial_centre.h"
#include "engines/vertical/horizon.h"
#include "engines/vertical/leggi_dati_piana.h"
#include "runtime/number_text.h"
#include "support/sky_key_for_tests.h"
#include "vertical_fixture.h"

namespace merivane {
namespace {

class VerticalSnapshotTest : public testing::VerticalDialTest {};

TEST_F(VerticalSnapshotTest, ReadsThePlaceTheWallAndTheSteps) {
    struct Case {
        const char *latitude, *longitude;
        double zoneDegrees;  // the zone correction in degrees
    };
    const Case cases[] = {
        {"45", "0", 15},
        {"45", "-7.5", 7.5},
        {"45", "12", 27},
        {"0", "-7.5", 7.5},
    };
    type({{&f.txtDec, "-20"}, {&f.TxtFraz, "4"}, {&f.txtDensity, ".005"}, {&f.TxtStilo, ".195"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << " " << c.longitude);
        type({{&f.txtLAT, c.latitude}, {&f.txtLonG, c.longitude}});
        LeggiDatiPiana(app);
        EXPECT_EQ(dati.LatitudineRad, SignedDegrees(dati.LatitudineGradi) * Pi / 180);
        EXPECT_DOUBLE_EQ(dati.CorrezioneFuso, c.zoneDegrees * Pi / 180);
        EXPECT_EQ(dati.DeclinazioneDigitata, -20);
        EXPECT_EQ(dati.DeclinazioneDecimale, -20);
        EXPECT_EQ(dati.DeclinazioneRad, -20 * Pi / 180);
        EXPECT_EQ(dati.InclinazioneRad, 0);
        EXPECT_EQ(dati.PassoOrario, 3.75);
        EXPECT_EQ(dati.Densita, 0.005);
        EXPECT_EQ(dati.Ortostilo, 0.195);
    }
    // No parts of the hour: the step cannot be taken and stays as it was.
    f.TxtFraz.setText("0");
    LeggiDatiPiana(app);
    EXPECT_EQ(dati.PassoOrario, 3.75);
}

// Every snapshot of a dial that is not a transformed one keeps it as the
// dial first entered, whatever an earlier snapshot kept.
TEST_F(VerticalSnapshotTest, RefreshesTheDialFirstEntered) {
    type({{&f.txtLAT, "40"}, {&f.txtInc, "25.2"}, {&f.txtLonG, "-9"}});
    LeggiDati(app);
    EXPECT_NE(dati.InclinazioneIniziale, 0);
    type({{&f.txtLAT, "45"}, {&f.txtInc, "0"}, {&f.txtLonG, "0"}});
    dati.DifferenzaLongitudine = 0.1;
    LeggiDatiPiana(app);
    EXPECT_EQ(dati.InclinazioneIniziale, 0);
    EXPECT_EQ(dati.InclinazioneInizialeGradi, 0);
    EXPECT_EQ(dati.LatitudineIniziale, 45 * Pi / 180);
    EXPECT_EQ(dati.LongitudineIniziale, 0);
    EXPECT_EQ(dati.DifferenzaLongitudine, 0);
}

TEST_F(VerticalSnapshotTest, TheCentreFromTheStyle) {
    // A south wall at latitude 45 with a 1 m orthostyle: the centre a hair
    // above 1 m (the program's pi), straight above the foot.
    const std::optional<PlanePoint> south = CentreFromStyle(0, WallStyleHeight(45 * kDegree, 0), 1);
    ASSERT_TRUE(south);
    EXPECT_EQ(south->X, 0);
    EXPECT_GT(south->Y, 1);
    EXPECT_LT(south->Y, 1 + 1e-8);
    // A style of height 0 meets the wall nowhere.
    EXPECT_FALSE(CentreFromStyle(0, 0, 1));
}

// The horizon line stands at the real plane's horizon: the foot's level on
// a wall; a tan i0 on the equivalent wall of a plane first entered at i0,
// at the equator too and below the foot on a plane leaning past the
// horizontal; none on the wall of a horizontal plane, whose horizon lies at
// infinity (txtOriz keeps its text).
TEST_F(VerticalSnapshotTest, TheHorizonOfTheWall) {
    struct Case {
        double latitude;
        bool transformed;
        double i0;                       // radians
        std::optional<double> expected;  // metres
    };
    const Case cases[] = {
        {45, false, 0, 0},
        {0, true, 0.3, std::tan(0.3) * 0.2},
        {45, true, 0.3, std::tan(0.3) * 0.2},
        {45, true, 2.0, std::tan(2.0) * 0.2},
        {45, true, HalfPi, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.latitude << " " << c.i0);
        wall(c.latitude, 0, 0.2);
        dati.QuadranteTrasformato = 0;
        if (c.transformed) {
            holdAsTransformed();
        }
        dati.InclinazioneIniziale = c.i0;
        f.txtOriz.setText("infinito");
        const std::size_t from = nextLine();
        OrizzontePiana(app);
        const std::vector<RecordLinea> lines = linesOn("Line", from);
        if (!c.expected) {
            EXPECT_TRUE(lines.empty());
            EXPECT_EQ(f.txtOriz.text(), "infinito");
            continue;
        }
        const double sx = plot.ShiftX();
        ASSERT_EQ(lines.size(), 1u);
        const double y = -lines[0].Y1;
        EXPECT_DOUBLE_EQ(y, *c.expected);
        EXPECT_EQ(f.txtOriz.text(), Str(y));
        EXPECT_EQ(lines[0], (RecordLinea{"L", -sx, -y, sx, -y, QBColor(2), 0, "Line"}));
    }
    // A wall's horizon shows as " 0".
    dati.QuadranteTrasformato = 0;
    wall(45, 0, 0.2);
    OrizzontePiana(app);
    EXPECT_EQ(f.txtOriz.text(), " 0");
}

}  // namespace
}  // namespace merivane
