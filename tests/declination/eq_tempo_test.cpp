#include "declination/eq_tempo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/constants.h"

namespace merivane {
namespace {

UtInstant At(double year, double month, double day, double hours = 0, double minutes = 0,
             double seconds = 0) {
    return UtInstant{year, month, day, hours, minutes, seconds};
}

std::string Describe(const UtInstant& i) {
    return std::to_string(i.anno) + "-" + std::to_string(i.mese) + "-" + std::to_string(i.giorno) +
           " " + std::to_string(i.ore) + ":" + std::to_string(i.minuti) + ":" +
           std::to_string(i.secondi);
}

TEST(GiornoGiuliano, CalendarDaysCarriesAndTheRoundedFractionOfTheDay) {
    struct Case {
        UtInstant instant;
        double jd;
    };
    const Case cases[] = {
        {At(2000, 1, 1, 12), 2451545.0},
        {At(1957, 10, 4, 19, 26, 24), 2436116.31},
        {At(333, 1, 27, 12), 1842713.0},
        {At(-4712, 1, 1, 12), 0.0},
        // The calendar changes between two consecutive days.
        {At(1582, 10, 15), 2299160.5},
        {At(1582, 10, 4), 2299159.5},
        // A time beyond 24 h moves the day once; 24 h itself stays 24 h.
        {At(2013, 7, 10, 25), 2456484.54167},
        {At(2013, 7, 11, 1), 2456484.54167},
        {At(2013, 7, 10, 24), 2456484.5},
        {At(2013, 7, 11, 0), 2456484.5},
        {At(2013, 7, 31, 25), 2456505.54167},
        {At(2013, 8, 1, 1), 2456505.54167},
        {At(2013, 7, 11, -1), 2456484.45833},
        {At(2013, 7, 10, 23), 2456484.45833},
        // Days beyond the month and day 0 run on through the formula.
        {At(2013, 7, 32), 2456505.5},
        {At(2013, 8, 0), 2456504.5},
        {At(2013, 7, 31), 2456504.5},
        // The fraction is 13/24 rounded to five decimals, not 0.541666...
        {At(2013, 7, 10, 13), 2456483.5 + 0.54167},
        // Minutes and seconds add to the hour.
        {At(2013, 7, 10, 10, 30, 36), 2456483.5 + 0.43792},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.instant));
        EXPECT_NEAR(GiornoGiulianoDi(c.instant), c.jd, 1e-9);
    }
}

struct SunResult {
    double e = 0;
    double declinationDegrees = 0;
    RisultatiEqTempo r;
};

SunResult Sun(const UtInstant& instant) {
    SunResult result;
    double delta = 0;
    result.e = EqTempo(instant, result.r, delta);
    result.declinationDegrees = delta * 180 / Pi;
    return result;
}

TEST(EqTempo, EquationOfTimeDeclinationAndRightAscension) {
    struct Case {
        UtInstant instant;
        double e;  // minutes
        double minutes, rest;
        double declination;  // degrees
        double raHours, raMinutes, raSeconds;
    };
    const Case cases[] = {
        {At(2000, 1, 1, 12), -3.3010, -3, -0.3010, -23.0333, 18, 45, 10.11},
        {At(1992, 10, 13), 13.7111, 13, 0.7111, -7.78527, 13, 13, 31.46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.instant));
        const SunResult sun = Sun(c.instant);
        EXPECT_NEAR(sun.e, c.e, 0.00005);
        EXPECT_EQ(sun.r.MinutiEqTempo, c.minutes);
        EXPECT_NEAR(sun.r.ResiduoEqTempo, c.rest, 0.00005);
        EXPECT_NEAR(sun.declinationDegrees, c.declination, 0.00005);
        EXPECT_EQ(sun.r.AscensioneRettaOra, c.raHours);
        EXPECT_EQ(sun.r.AscensioneRettaMinuti, c.raMinutes);
        EXPECT_NEAR(sun.r.AscensioneRettaSecondi, c.raSeconds, 0.005);
        EXPECT_EQ(sun.r.GiornoGiuliano, GiornoGiulianoDi(c.instant));
    }
}

TEST(EqTempo, WholeMinutesAreCutTowardZeroWithTheSignOfE) {
    struct Case {
        UtInstant instant;
        double e, minutes;
    };
    const Case cases[] = {
        {At(2013, 11, 3, 12), 16.4796, 16},
        {At(2013, 2, 11, 12), -14.2496, -14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.instant));
        const SunResult sun = Sun(c.instant);
        EXPECT_NEAR(sun.e, c.e, 0.00005);
        EXPECT_EQ(sun.r.MinutiEqTempo, c.minutes);
        EXPECT_EQ(sun.r.ResiduoEqTempo, sun.e - sun.r.MinutiEqTempo);
    }
    // Mid-April E lies between -1 and 0: no whole minute, all of it rest.
    const SunResult april = Sun(At(2013, 4, 13, 12));
    ASSERT_GT(april.e, -1);
    ASSERT_LT(april.e, 0);
    EXPECT_EQ(april.r.MinutiEqTempo, 0);
    EXPECT_EQ(april.r.ResiduoEqTempo, april.e);
}

TEST(EqTempo, RightAscensionIsNotReducedToOneTurn) {
    struct Case {
        UtInstant instant;
        double hours, minutes, seconds;
    };
    // Just after the equinox the true longitude (up to 2 degrees past 360)
    // gives 24 h and more; a day later the mean longitude has wrapped.
    const Case cases[] = {
        {At(2013, 3, 20, 12), 24, 0, 9.78},
        {At(2013, 3, 21, 12), 24, 3, 48.50},
        {At(2013, 3, 22, 12), 0, 7, 27.12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.instant));
        const SunResult sun = Sun(c.instant);
        EXPECT_EQ(sun.r.AscensioneRettaOra, c.hours);
        EXPECT_EQ(sun.r.AscensioneRettaMinuti, c.minutes);
        EXPECT_NEAR(sun.r.AscensioneRettaSecondi, c.seconds, 0.005);
    }
}

}  // namespace
}  // namespace merivane
