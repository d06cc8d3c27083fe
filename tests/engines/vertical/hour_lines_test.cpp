#include "engines/vertical/hour_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "vertical_fixture.h"

namespace merivane {
namespace {

class RetteOrariePianaTest : public testing::VerticalDialTest {
protected:
    void SetUp() override {
        VerticalDialTest::SetUp();
        wall(45, 0, 1);
    }
    // Lets every sample through: a frame beyond any point and a horizon
    // ordinate (tan i0 a) far above the foot.
    void admitEverything() {
        frame("-1e300", "1e300", "1e300", "-1e300");
        dati.InclinazioneIniziale = 1.5707963;  // just short of a right angle
    }
    // The angle of the line from the centre through p, degrees from the
    // downward vertical towards +x, folded into [0, 180).
    double angleFromCentre(const PlanePoint& p) const {
        const double cx = -dati.Ortostilo * std::tan(dati.DeclinazioneRad);
        const double cy =
            dati.Ortostilo * std::tan(dati.LatitudineRad) / std::cos(dati.DeclinazioneRad);
        return fold(std::atan2(p.X - cx, cy - p.Y) / kDegree);
    }
    static double fold(double degrees) { return std::fmod(std::fmod(degrees, 180) + 180, 180); }
    // The gnomonic hour line of hour angle H (degrees) on the wall: tan theta
    // = cos(latitude) / (cos D cot H + sin D sin(latitude)).
    double hourLineAngle(double H) const {
        const double phi = dati.LatitudineRad, D = dati.DeclinazioneRad, t = H * kDegree;
        return fold(
            std::atan2(std::cos(phi) * std::sin(t),
                       std::cos(D) * std::cos(t) + std::sin(D) * std::sin(phi) * std::sin(t)) /
            kDegree);
    }
    static bool near(double a, double b) {
        return std::fabs(a - b) < 1e-6 || std::fabs(a - b) > 180 - 1e-6;
    }
};

TEST_F(RetteOrariePianaTest, HoursHalvesAndQuartersByTheHourFraction) {
    struct Case {
        const char* fraction;
        std::size_t halves, quarters;
    };
    const Case cases[] = {
        {"1", 0, 0},
        {"2", 24, 0},
        {"3", 24, 0},
        {"4", 24, 95},
        // No parts of the hour: the hours alone, whatever the step before.
        {"0", 0, 0},
        {"-1", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        f.TxtFraz.setText("2");
        LeggiDatiPiana(app);  // a half-hour step left by the run before
        f.TxtFraz.setText(c.fraction);
        LeggiDatiPiana(app);
        admitEverything();
        const std::size_t from = nextLine();
        RetteOrariePiana(app);

        // 25 hour lines (the first and last one turn apart), 48 samples each.
        const std::vector<Segment> hours = segmentsOn("Astro", from);
        EXPECT_EQ(lineCount(hours), 25u);
        EXPECT_EQ(hours.size(), 25u * 47);
        std::vector<Segment> halves, quarters;
        for (const Segment& s : segmentsOn("Line", from)) {
            (s.colour == QBColor(13) ? halves : quarters).push_back(s);
        }
        EXPECT_EQ(lineCount(halves), c.halves);
        EXPECT_EQ(halves.size(), c.halves * 47);
        EXPECT_EQ(lineCount(quarters), c.quarters);
        EXPECT_EQ(quarters.size(), c.quarters * 47);
        for (const Segment& s : quarters) {
            EXPECT_EQ(s.colour, QBColor(4));
        }
        // The loop variable ends one step past the last sample, 23.45.
        EXPECT_DOUBLE_EQ(dati.DeclinazioneSole, 24.45);
    }
}

TEST_F(RetteOrariePianaTest, TheSamplesRunFromWinterToSummerSolstice) {
    admitEverything();
    RetteOrariePiana(app);
    // The noon line of a south wall: x = 0, the shadow of declination d at
    // -a cot(latitude - d), d = -23.45 + k for k = 0 to 46 and 23.45.
    std::vector<double> expected;
    for (int k = 0; k <= 46; ++k) {
        expected.push_back(-1 / std::tan(dati.LatitudineRad - (-23.45 + k) * kDegree));
    }
    expected.push_back(-1 / std::tan(dati.LatitudineRad - 23.45 * kDegree));
    std::vector<double> noon;
    for (const Segment& s : segmentsOn("Astro")) {
        if (s.colour == QBColor(12)) {
            EXPECT_EQ(s.newer.X, 0);
            noon.push_back(s.newer.Y);
        }
    }
    ASSERT_EQ(noon.size(), 47u);
    for (std::size_t k = 0; k < noon.size(); ++k) {
        EXPECT_NEAR(noon[k], expected[k + 1], 1e-9);  // the first sample starts the line
    }
}

// Every sample of an hour line lies on the straight line from the dial
// centre at the gnomonic angle of its hour; the angles at 15 and 30 degrees
// of hour angle are those of the independent formula.
TEST_F(RetteOrariePianaTest, EveryLineRunsThroughTheCentreAtItsHoursAngle) {
    struct Case {
        double declination;
        double at15, at30;  // degrees from the downward vertical
    };
    const Case cases[] = {{0, 10.7286, 22.2077}, {30, 11.1560, 20.8812}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declination);
        wall(45, c.declination, 1);
        EXPECT_NEAR(hourLineAngle(15), c.at15, 5e-5);
        EXPECT_NEAR(hourLineAngle(30), c.at30, 5e-5);
        const std::size_t from = nextLine();
        RetteOrariePiana(app);
        const std::vector<Segment> segments = segmentsOn("Astro", from);
        ASSERT_FALSE(segments.empty());
        std::set<int> hoursSeen;
        for (const Segment& s : segments) {
            const double theta = angleFromCentre(s.newer);
            EXPECT_TRUE(near(angleFromCentre(s.older), theta)) << theta;
            int found = 0;
            // H and H + 180 give one line: half a turn of hours.
            for (int H = -90; H < 90; H += 15) {
                if (near(theta, hourLineAngle(H))) {
                    hoursSeen.insert(H);
                    ++found;
                }
            }
            EXPECT_EQ(found, 1) << "no hour line at " << theta;
        }
        EXPECT_TRUE(hoursSeen.count(15) && hoursSeen.count(30));
    }
}

// With the default frame: the new end of every segment strictly inside the
// frame, both ends on the lit side of the horizon (y = 0 on a wall).
TEST_F(RetteOrariePianaTest, KeepsTheLitSideAndTheFrame) {
    f.TxtFraz.setText("4");
    wall(45, -20, 0.195);
    RetteOrariePiana(app);
    EXPECT_EQ(dati.OrdinataOrizzonte, 0);
    std::vector<Segment> all = segmentsOn("Astro");
    const std::vector<Segment> parts = segmentsOn("Line");
    all.insert(all.end(), parts.begin(), parts.end());
    ASSERT_GT(all.size(), 100u);
    bool olderOutside = false;
    for (const Segment& s : all) {
        EXPECT_TRUE(-0.5 < s.newer.X && s.newer.X < 0.6 && -0.8 < s.newer.Y && s.newer.Y < 0.4);
        EXPECT_LE(s.newer.Y, 0);
        EXPECT_LE(s.older.Y, 0);
        olderOutside = olderOutside || s.older.X <= -0.5 || s.older.X >= 0.6 || s.older.Y <= -0.8;
    }
    // Only the new end is tested: segments cross the frame by one step.
    EXPECT_TRUE(olderOutside);
}

TEST_F(RetteOrariePianaTest, ColoursAndTheShiftTowardsTheWallsSide) {
    admitEverything();
    // A wall declining east shifts the hours towards the morning: -195 to
    // 165. Noon is light red, 6 and 18 o'clock light blue, the rest grey.
    wall(45, -30, 1);
    admitEverything();
    RetteOrariePiana(app);
    const std::vector<Segment> hours = segmentsOn("Astro");
    ASSERT_EQ(hours.size(), 25u * 47);
    std::vector<Rgb> lineColours;
    for (std::size_t k = 0; k < hours.size(); k += 47) {
        lineColours.push_back(hours[k].colour);
    }
    std::vector<Rgb> expected(25, QBColor(7));
    expected[13] = QBColor(12);               // -195 + 13 * 15 = 0
    expected[7] = expected[19] = QBColor(9);  // -90 and 90
    EXPECT_EQ(lineColours, expected);
    // The first and the last line are one turn apart: the same line.
    for (std::size_t k = 0; k < 47; ++k) {
        EXPECT_NEAR(hours[k].newer.X, hours[24 * 47 + k].newer.X, 1e-6);
        EXPECT_NEAR(hours[k].newer.Y, hours[24 * 47 + k].newer.Y, 1e-6);
    }
}

TEST_F(RetteOrariePianaTest, TheZoneMeridianMovesEveryHour) {
    // At longitude 0 the zone meridian's noon is the local hour angle -15.
    f.txtLonG.setText("0");
    wall(45, 0, 1);
    tick(f.ck_Etna);
    RetteOrariePiana(app);
    bool seen = false;
    for (const Segment& s : segmentsOn("Astro")) {
        if (s.colour == QBColor(12)) {
            seen = true;
            EXPECT_TRUE(near(angleFromCentre(s.newer), hourLineAngle(-15)));
        }
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(dati.Longitudine, 0);
}

TEST_F(RetteOrariePianaTest, MillimetresScaleTheDrawingToMetres) {
    tick(f.ChCentimetro);
    wall(45, 0, 1000);  // a 1 m orthostyle typed in millimetres
    frame("-500", "600", "400", "-800");
    RetteOrariePiana(app);
    EXPECT_EQ(dati.FattoreUnita, 0.001);
    const std::vector<Segment> mm = segmentsOn("Astro");
    tick(f.ChCentimetro, false);
    wall(45, 0, 1);
    frame("-0.5", "0.6", "0.4", "-0.8");
    const std::size_t from = nextLine();
    RetteOrariePiana(app);
    const std::vector<Segment> m = segmentsOn("Astro", from);
    ASSERT_EQ(mm.size(), m.size());
    for (std::size_t k = 0; k < m.size(); ++k) {
        EXPECT_NEAR(mm[k].newer.X, m[k].newer.X, 1e-12);
        EXPECT_NEAR(mm[k].newer.Y, m[k].newer.Y, 1e-12);
    }
}

// Latitude 23.45 at noon on the summer solstice: the sun at the zenith, no
// azimuth and no altitude. That sample is missing, so neither the segment to
// it nor the one from it is drawn; the rest of the noon line is.
TEST_F(RetteOrariePianaTest, ASampleThatCannotBeProjectedBreaksTheLine) {
    wall(23.45, 0, 1);
    admitEverything();
    RetteOrariePiana(app);
    std::vector<Segment> noon;
    for (const Segment& s : segmentsOn("Astro")) {
        if (s.colour == QBColor(12)) {
            noon.push_back(s);
        }
    }
    // 48 samples, the last missing: 46 segments, none from a stale point.
    EXPECT_EQ(noon.size(), 46u);
    for (const Segment& s : noon) {
        EXPECT_FALSE(s.newer == s.older);
    }
}

}  // namespace
}  // namespace merivane
