#include "engines/general/analemma.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engines/general/projection.h"
#include "line_family_fixture.h"
#include "runtime/palette.h"
#include "support/sun_from_shadow.h"

namespace merivane {
namespace {

double degrees(double radians) {
    return radians * 180 / Pi;
}
double minutesOfTime(double radians) {
    return radians * 720 / Pi;
}

TEST(AnalemmaSunTest, GivesTheSunsDeclinationAndTheEquationOfTime) {
    struct Case {
        double N, declination, minutes;
    };
    const Case cases[] = {
        {0, 0.749262, -6.9129},
        {90, 23.445812, -1.7020},
        {180, 0.742745, 6.8530},
        {270, -23.445763, 1.7732},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.N);
        const SunOfTheYear sun = AnalemmaSun(c.N);
        EXPECT_NEAR(degrees(sun.declination), c.declination, 5e-7);
        EXPECT_NEAR(minutesOfTime(sun.equationOfTime), c.minutes, 5e-5);
    }
}

TEST(AnalemmaSunTest, OverTheYearTheEquationOfTimeSpansItsExtremes) {
    double least = 1e9, most = -1e9, leastAt = 0, mostAt = 0, widest = 0;
    int samples = 0;
    for (double N = -80; N <= 280; N += (360 / 365.2422) * 0.1) {
        ++samples;
        const SunOfTheYear sun = AnalemmaSun(N);
        const double E = minutesOfTime(sun.equationOfTime);
        if (E < least) {
            least = E;
            leastAt = N;
        }
        if (E > most) {
            most = E;
            mostAt = N;
        }
        widest = std::max(widest, std::fabs(degrees(sun.declination)));
    }
    EXPECT_EQ(samples, 3653);
    EXPECT_NEAR(least, -14.3549, 5e-5);
    EXPECT_NEAR(leastAt, -38.7, 0.1);
    EXPECT_NEAR(most, 16.3745, 5e-5);
    EXPECT_NEAR(mostAt, 222.4, 0.1);
    EXPECT_LT(widest, 23.4464);
}

class AnalemmaTest : public testing::LineFamilyTest {
protected:
    void SetUp() override {
        LineFamilyTest::SetUp();
        f.txtLonG.setText("-15");  // on the zone meridian
    }
};

TEST_F(AnalemmaTest, TheYearIsOneLineOf3653Samples) {
    admitEverything();
    dati.DeclinazioneSole = 7;
    LemniscataDiretta(app);
    const auto runs = runsOn("Analemma");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].size(), 3652u);
    EXPECT_EQ(linesOn("Analemma")[0].Color, QBColor(10));
    EXPECT_EQ(dati.DeclinazioneSole, 7);  // not a loop variable here

    // On the zone meridian the curve straddles the noon line of a south
    // wall: left of it while the sun is late (E < 0), right while early.
    const SunOfTheYear first = AnalemmaSun(-80);
    const PlanePoint start = ProiezioneSole(dati, first.declination, first.equationOfTime);
    EXPECT_EQ(runs[0][0].fromX, start.X);
    EXPECT_EQ(runs[0][0].fromY, start.Y);
    EXPECT_LT(first.equationOfTime, 0);
    EXPECT_LT(start.X, 0);
}

TEST_F(AnalemmaTest, TheLongitudeFromTheZoneMeridianShiftsTheCurve) {
    admitEverything();
    LemniscataDiretta(app);
    EXPECT_EQ(dati.LongitudineFuso, 0);
    const std::vector<RecordLinea> onMeridian = linesOn("Analemma");

    // 7.5 degrees east of it the sun stands 7.5 degrees further east at
    // 12:00 zone time: on a south wall every point moves left.
    f.txtLonG.setText("-7.5");
    const std::size_t from = nextLine();
    LemniscataDiretta(app);
    EXPECT_EQ(dati.LongitudineFuso, 7.5);
    const std::vector<RecordLinea> east = linesOn("Analemma", from);
    ASSERT_EQ(east.size(), onMeridian.size());
    // Its first sample: the sun of early January at the hour angle E - 7.5 degrees.
    const SunOfTheYear first = AnalemmaSun(-80);
    const PlanePoint start =
        ProiezioneSole(dati, first.declination, first.equationOfTime - 7.5 * Pi / 180);
    EXPECT_NEAR(east[0].X2, start.X, 1e-12);
    EXPECT_NEAR(-east[0].Y2, start.Y, 1e-12);
    for (std::size_t k = 0; k < east.size(); ++k) {
        ASSERT_LT(east[k].X1, onMeridian[k].X1);
    }
}

// On the equivalent wall of a transformed plane each day's sun stands at
// 12:00 zone mean time of the real place, whose hour angles the wall holds
// moved by the difference of longitude: the curve is the one the wall draws
// at its own longitude, 0.3 radians (17.19 degrees) east of the place.
TEST_F(AnalemmaTest, ATransformedDialStandsAtTheRealPlacesZoneNoon) {
    admitEverything();
    transformedFrom(45, 0.3);
    dati.LongitudineIniziale = 10;  // the real place's
    LemniscataDiretta(app);
    EXPECT_EQ(dati.Longitudine, 10);
    const std::vector<RecordLinea> transformed = linesOn("Analemma");
    ASSERT_EQ(transformed.size(), 3652u);
    const SunOfTheYear first = AnalemmaSun(-80);
    const PlanePoint start =
        ProiezioneSole(dati, first.declination, first.equationOfTime - (25 * Pi / 180 - 0.3));
    EXPECT_NEAR(transformed[0].X2, start.X, 1e-12);
    EXPECT_NEAR(-transformed[0].Y2, start.Y, 1e-12);
}

TEST_F(AnalemmaTest, TheCurveIsDrawnWhereItsNoonSunLightsThePlane) {
    // The noon sun of every day lights a south wall and a horizontal plane
    // at latitude 45: the whole year is drawn. A roof facing north, tipped
    // 45 degrees, is lit at noon only while the sun stands higher than 45
    // degrees, north of the equator: the summer half alone.
    struct Case {
        double declination, inclination;
        bool wholeYear;
    };
    for (const Case& c : {Case{0, 0, true}, Case{0, 90, true}, Case{180, 45, false}}) {
        SCOPED_TRACE(c.inclination);
        plane(45, c.declination, c.inclination);
        admitEverything();
        const std::size_t from = nextLine();
        LemniscataDiretta(app);
        const auto runs = runsOn("Analemma", from);
        ASSERT_EQ(runs.size(), 1u);
        if (c.wholeYear) {
            EXPECT_EQ(runs[0].size(), 3652u);
            continue;
        }
        const testing::DialPlane model{dati.LatitudineRad, dati.DeclinazioneRad,
                                       dati.InclinazioneRad, 1};
        for (const Segment& s : runs[0]) {
            for (const PlanePoint& p : {PlanePoint{s.fromX, s.fromY}, PlanePoint{s.toX, s.toY}}) {
                ASSERT_GT(testing::SunFromShadow(model, p).declination, 0) << p.X << " " << p.Y;
            }
        }
    }
}

TEST_F(AnalemmaTest, TheSouthernTwinNegatesEveryDeclination) {
    admitEverything();
    f.txtLonG.setText("-7.5");
    LemniscataSudDiretta(app);
    const auto runs = runsOn("Analemma Sud");
    ASSERT_EQ(runs.size(), 1u);
    ASSERT_EQ(runs[0].size(), 3652u);
    EXPECT_EQ(linesOn("Analemma Sud")[0].Color, QBColor(10));
    // Its first sample: the sun of early January mirrored to the south, at
    // the same hour angle E - c as the northern curve.
    const SunOfTheYear first = AnalemmaSun(-80);
    const PlanePoint start =
        ProiezioneSole(dati, -first.declination, first.equationOfTime - 7.5 * Pi / 180);
    EXPECT_NEAR(runs[0][0].fromX, start.X, 1e-12);
    EXPECT_NEAR(runs[0][0].fromY, start.Y, 1e-12);

    // Dark green on a plane at or past the horizontal.
    plane(45, 0, 90);
    admitEverything();
    const std::size_t from = nextLine();
    LemniscataSudDiretta(app);
    EXPECT_EQ(linesOn("Analemma Sud", from)[0].Color, QBColor(2));
}

}  // namespace
}  // namespace merivane
