#include "engines/general/hour_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "general_fixture.h"
#include "runtime/constants.h"
#include "runtime/palette.h"

namespace merivane {
namespace {

class RetteOrarieDirettaTest : public testing::GeneralDialTest {
protected:
    // A vertical wall facing south at latitude 45 (orthostyle 1 m), with the
    // dial state as the driver leaves it before the line families, and the
    // wall's horizon line through the foot.
    void SetUp() override {
        GeneralDialTest::SetUp();
        dati.LatitudineRad = 45 * Pi / 180;
        dati.DeclinazioneRad = 0;
        dati.InclinazioneRad = 0;
        dati.Ortostilo = 1;
        dati.FrazioneOra = 1;
        dati.PlotShiftX = 0.9;
        tick(f.ChCentimetro, false);
    }
    // A horizontal plane at latitude 45 inside a frame beyond any point:
    // every line from 5:30 to 18:30 has one lit stretch, the days whose sun
    // is up at its hour.
    void horizontalPlaneInAWideFrame() {
        dati.InclinazioneRad = HalfPi;
        type(
            {{&f.txtX0, "-1e300"}, {&f.txtX1, "1e300"}, {&f.txtY0, "1e300"}, {&f.txtY1, "-1e300"}});
    }
    // The lines of a layer drawn from the line numbered `from` on, each the
    // colours of its segments: the segments of one line follow each other,
    // each starting where the one before it ended.
    std::vector<std::vector<Rgb>> linesDrawn(const std::string& layer, std::size_t from) const {
        const std::vector<RecordLinea> segments = linesOn(layer, from);
        std::vector<std::vector<Rgb>> lines;
        for (std::size_t k = 0; k < segments.size(); ++k) {
            if (k == 0 || segments[k].X2 != segments[k - 1].X1 ||
                segments[k].Y2 != segments[k - 1].Y1) {
                lines.emplace_back();
            }
            lines.back().push_back(segments[k].Color);
        }
        return lines;
    }

    std::optional<double> horizonLine = 0.0;  // metres
};

TEST_F(RetteOrarieDirettaTest, OnePassForHoursTwoForHalvesThreeForQuarters) {
    struct Case {
        double fraction;
        std::size_t hours, halves, quarters;
    };
    const Case cases[] = {
        {1, 13, 0, 0},
        {2, 13, 14, 0},
        {4, 13, 14, 53},
        // An empty box, a negative value: hours alone; 3 adds the halves only.
        {0, 13, 0, 0},
        {-2, 13, 0, 0},
        {3, 13, 14, 0},
    };
    horizontalPlaneInAWideFrame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        const std::size_t from = nextLine();
        dati.FrazioneOra = c.fraction;
        RetteOrarieDiretta(app, horizonLine);
        EXPECT_EQ(linesDrawn("hour", from).size(), c.hours);
        EXPECT_EQ(linesDrawn("half", from).size(), c.halves);
        EXPECT_EQ(linesDrawn("quarter", from).size(), c.quarters);
    }
}

TEST_F(RetteOrarieDirettaTest, TheNoonLineOfASouthWallIsTheVerticalThroughTheFoot) {
    RetteOrarieDiretta(app, horizonLine);
    std::size_t noon = 0;
    for (const RecordLinea& line : linesOn("hour")) {
        if (line.Color == QBColor(12)) {
            ++noon;
            EXPECT_NEAR(line.X1, 0, 1e-12);
            EXPECT_NEAR(line.X2, 0, 1e-12);
        }
    }
    // The default frame cuts the noon line at y1 = -0.8: equinox noon is at -1,
    // so only the winter part, from -0.395 (declination -23.445) up to the
    // frame, is drawn.
    EXPECT_GT(noon, 0u);
    // The six o'clock lines lie at the height of the tip (a tan 45 = 1 m above
    // the foot), above the horizon: nothing of them is drawn.
    for (const RecordLinea& line : linesOn("hour")) {
        EXPECT_NE(line.Color, QBColor(9));
    }
}

TEST_F(RetteOrarieDirettaTest, HoursAreColouredNoonRedSixOClockBlueOthersYellow) {
    horizontalPlaneInAWideFrame();
    dati.FrazioneOra = 4;
    RetteOrarieDiretta(app, horizonLine);
    // The lines from 6 to 18 in order, each in one colour.
    const auto hours = linesDrawn("hour", 1);
    ASSERT_EQ(hours.size(), 13u);
    for (std::size_t k = 0; k < hours.size(); ++k) {
        SCOPED_TRACE(6 + k);
        const int colour = k == 6 ? 12 : k == 0 || k == 12 ? 9 : 14;
        for (const Rgb c : hours[k]) {
            ASSERT_EQ(c, QBColor(colour));
        }
    }
    for (const RecordLinea& line : linesOn("half")) {
        EXPECT_EQ(line.Color, QBColor(13));
    }
    for (const RecordLinea& line : linesOn("quarter")) {
        EXPECT_EQ(line.Color, QBColor(3));
    }
}

TEST_F(RetteOrarieDirettaTest, DrawsTheFrameFirstAndAHorizonLineLast) {
    horizonLine = 0.25;
    RetteOrarieDiretta(app, horizonLine);
    ASSERT_EQ(frames().size(), 1u);
    EXPECT_EQ(lists().ListaOrdine[1], "B");
    const RecordLinea& last = lists().ListaLinee.back();
    EXPECT_EQ(last, (RecordLinea{"L", -0.9, -0.25, 0.9, -0.25, QBColor(14), 0, "Line"}));
    EXPECT_EQ(lists().ListaOrdine.back(), "L");
}

TEST_F(RetteOrarieDirettaTest, SetsTheUnitFactorFromTheMillimetreBox) {
    tick(f.ChCentimetro);
    dati.FattoreUnita = 1;
    RetteOrarieDiretta(app, horizonLine);
    EXPECT_EQ(dati.FattoreUnita, 0.001);
    // The frame is read in millimetres: x0 = -0.5 mm.
    EXPECT_EQ(frames()[0].R1, -0.5 * 0.001);
}

TEST_F(RetteOrarieDirettaTest, TrueTimeOfTheZoneMeridianShiftsEveryLine) {
    const auto drawn = [&](int trueTime, double zoneLongitude) {
        const std::size_t from = nextLine();
        dati.OraVeraFuso = trueTime;
        dati.LongitudineFuso = zoneLongitude;
        RetteOrarieDiretta(app, horizonLine);
        return linesOn("hour", from);
    };
    const std::vector<RecordLinea> local = drawn(0, 15);
    // On the zone meridian (longitude -15) nothing moves.
    EXPECT_EQ(drawn(1, 0), local);
    // 7.5 degrees east of it the noon line lies at the hour angle -7.5.
    const std::vector<RecordLinea> east = drawn(1, 7.5);
    bool noonSeen = false;
    for (const RecordLinea& line : east) {
        if (line.Color == QBColor(12)) {
            noonSeen = true;
            EXPECT_LT(line.X1, 0);  // left of the meridian line on a south wall
        }
    }
    EXPECT_TRUE(noonSeen);
}

}  // namespace
}  // namespace merivane
