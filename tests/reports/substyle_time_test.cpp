// The substyle's true time as "Ore" and "Dati" print it, judged against the
// sky: the hour at which the sun stands in the plane through the polar
// style square to the dial, on the side of the dial's face. Where the polar
// style stands square to the plane it is the orthostyle, there is no
// substyle, and both windows say so in the same words.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "report_physics.h"
#include "runtime/number_reader.h"
#include "transformed_dial_fixture.h"

namespace merivane::testing {
namespace {

constexpr const char* kNoSubstyle = "nessuna sustilare: lo stilo polare è perpendicolare al piano";

Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.n * b.u - a.u * b.n, a.u * b.e - a.e * b.u, a.e * b.n - a.n * b.e};
}

// The substyle's true time in hours, in [0, 24), from the sky alone; none
// where the polar axis runs along the plane's normal. The plane through the
// style square to the dial holds the pole and the normal; the equinox sun
// s(t) = s(0) cos t + s(90 degrees) sin t crosses it twice a day, half a
// turn apart, and only one of the two lights the face.
std::optional<double> SubstyleHoursInTheSky(const DialPlane& plane) {
    const Vec3 normal = AxesOf(plane).normal;
    const Vec3 across = Cross(PoleDirection(plane.phi), normal);
    if (std::sqrt(Dot(across, across)) < 1e-12) {
        return std::nullopt;
    }
    const double a = Dot(SunDirection(plane.phi, 0, 0), across);
    const double b = Dot(SunDirection(plane.phi, 0, M_PI / 2), across);
    double t = std::atan2(a, -b);
    if (Dot(SunDirection(plane.phi, 0, t), normal) < 0) {
        t += M_PI;
    }
    const double hours = 12 + t / kDegree / 15;
    return std::fmod(hours + 48, 24.0);
}

// The sky's time on the clock's circle, a whole day added or taken where
// that brings it to the time printed: midnight a hair before or after it,
// as the sky beside an edge gives it, is the 0 printed.
double OnTheClock(double hours, const std::string& printed) {
    return hours + 24 * std::round((Val(printed) - hours) / 24);
}

// A time printed as hours with five decimals: the sky's, and within one day
// from 0, never 24.
void ExpectTime(const std::string& printed, double hours, const std::string& where) {
    ExpectPrinted(printed, OnTheClock(hours, printed), 5, Printed::Rounded, where);
    EXPECT_GE(Val(printed), 0) << where;
    EXPECT_LT(Val(printed), 24) << where;
}

// "ORA VERA SUSTILARE" of an hour-line report: the time, its whole hours,
// minutes and seconds, and the longitude whose zone noon it is; or the
// words for a plane without substyle, and no longitude.
void ExpectHourLineTime(const std::string& line, const std::optional<double>& hours) {
    SCOPED_TRACE(line);
    if (!hours) {
        EXPECT_EQ(line, std::string("ORA VERA SUSTILARE ") + kNoSubstyle);
        return;
    }
    const std::vector<std::string> words = Words(line.substr(line.find("SUSTILARE") + 9));
    ASSERT_GE(words.size(), 7u);
    ExpectTime(words[0], *hours, "hours");
    const double time = OnTheClock(*hours, words[0]);
    const double seconds = std::round(time * 3600);
    EXPECT_EQ(Val(words[1]), std::floor(seconds / 3600));
    EXPECT_EQ(Val(words[2]), std::floor(std::fmod(seconds, 3600) / 60));
    ExpectPrinted(WordAfter(line, "long.sustilare ="), -(15 + 15 * (time - 12)), 4,
                  Printed::Rounded, "longitude");
}

struct Plane {
    Typed typed;
    const char* kind;
};

// Every kind the two windows disagreed on, with further planes of each:
// planes whose equivalent wall faces a pole (the substyle at midnight),
// planes whose polar style stands square to them (no substyle), and planes
// a millionth of a degree beside those, on either side, whose substyle lies
// at noon or midnight; an ordinary plane and a southern one beside them.
const Plane kTransformedPlanes[] = {
    {{"45", "0", "150"}, "faces the pole"},
    {{"60", "0", "150"}, "faces the pole"},
    {{"30", "0", "170"}, "faces the pole"},
    {{"-45", "0", "150"}, "faces the pole, southern"},
    {{"45", "30", "150"}, "faces down, declining"},
    {{"30", "0", "150"}, "style square to the plane"},
    {{"30", "180", "30"}, "style square to the plane"},
    {{"60", "0", "120"}, "style square to the plane"},
    {{"10", "0", "170"}, "style square to the plane"},
    {{"45", "180", "45"}, "style square to the plane"},
    {{"-30", "0", "150"}, "style square to the plane, southern"},
    {{"0", "0", "180"}, "style square to the plane, on the equator"},
    {{"45", "180", "45.000001"}, "beside the edge, above the pole"},
    {{"45", "180", "44.999999"}, "beside the edge, below the pole"},
    {{"30", "0", "149.999999"}, "beside the edge, above the pole"},
    {{"30", "0", "150.000001"}, "beside the edge, below the pole"},
    {{"45", "30", "20"}, "ordinary"},
};

class SubstyleTime : public TransformedDialTest {};

// After "Trasforma", "Ore" (the equivalent wall's hour lines) and "Dati"
// (the equivalent dial's data) give the time of the plane entered, at its
// own place.
TEST_F(SubstyleTime, OreAndDatiAfterTrasformaGiveTheSkysTime) {
    for (const Plane& p : kTransformedPlanes) {
        SCOPED_TRACE(Name(p.typed) + ": " + p.kind);
        const std::optional<double> hours = SubstyleHoursInTheSky(PlaneOf(p.typed));
        transformed(p.typed);
        const std::string ore = LineWith(hourLineReport(), "ORA VERA SUSTILARE");
        const std::string dati = LineWith(equivalentDial(), "ora sustilare =");
        ExpectHourLineTime(ore, hours);
        if (!hours) {
            EXPECT_EQ(dati, std::string("ora sustilare = ") + kNoSubstyle);
            continue;
        }
        const std::string printed = WordAfter(dati, "ora sustilare =");
        ExpectTime(printed, *hours, dati);
        EXPECT_EQ(Val(printed), Val(WordAfter(ore, "SUSTILARE"))) << ore << "\n" << dati;
    }
}

// The planes as typed, before any "Trasforma": the fundamental data
// ("Dati") give the substyle's hour angle, the lemniscate's longitude and
// the time, and "Ore" the time, of the same sun. A wall on the equator
// facing due south or north, and a level plane at the pole, hold the polar
// style square to them too.
const Plane kTypedPlanes[] = {
    {{"45", "0", "150"}, "faces the pole"},
    {{"10", "0", "180"}, "faces the pole"},
    {{"-60", "0", "150"}, "faces the pole, southern"},
    {{"45", "180", "20"}, "faces the pole"},
    {{"30", "0", "150"}, "style square to the plane"},
    {{"30", "180", "30"}, "style square to the plane"},
    {{"0", "0", "0"}, "style square to the plane, wall on the equator"},
    {{"0", "180", "0"}, "style square to the plane, wall on the equator"},
    {{"90", "0", "90"}, "style square to the plane, level at the pole"},
    {{"45", "180", "45.000001"}, "beside the edge, above the pole"},
    {{"30", "0", "150.000001"}, "beside the edge, below the pole"},
    {{"0", "30", "0"}, "wall on the equator"},
    {{"45", "30", "20"}, "ordinary"},
};

TEST_F(SubstyleTime, DatiAndOreOfATypedPlaneGiveTheSkysTime) {
    for (const Plane& p : kTypedPlanes) {
        SCOPED_TRACE(Name(p.typed) + ": " + p.kind);
        const std::optional<double> hours = SubstyleHoursInTheSky(PlaneOf(p.typed));
        typed(p.typed);
        const std::string ore = LineWith(hourLineReport(), "ORA VERA SUSTILARE");
        app.form1.unload();
        pressDati();
        const std::vector<std::string> dati = lines(app.form1);
        const std::string hourAngle = lineStarting(dati, "Angolo orario sustilare");
        const std::string longitude = lineStarting(dati, "Longitudine per lemniscata sustilare");
        const std::string time = lineStarting(dati, "ORA VERA SUSTILARE");
        ExpectHourLineTime(ore, hours);
        if (!hours) {
            EXPECT_EQ(hourAngle,
                      std::string("Angolo orario sustilare, angolo al polo ") + kNoSubstyle);
            EXPECT_EQ(longitude,
                      std::string("Longitudine per lemniscata sustilare ") + kNoSubstyle);
            EXPECT_EQ(time, std::string("ORA VERA SUSTILARE ") + kNoSubstyle);
            continue;
        }
        const std::string printed = WordAfter(time, "SUSTILARE");
        ExpectTime(printed, *hours, time);
        // The sun's hour angle at that time, and the longitude whose zone
        // noon it is.
        const double degrees = 15 * (OnTheClock(*hours, printed) - 12);
        ExpectPrinted(WordAfter(hourAngle, "angolo al polo"), degrees, 5, Printed::Rounded,
                      hourAngle);
        ExpectPrinted(WordAfter(longitude, "sustilare"), -(15 + degrees), 5, Printed::Rounded,
                      longitude);
        EXPECT_EQ(Val(printed), Val(WordAfter(ore, "SUSTILARE"))) << ore << "\n" << time;
    }
}

// Where the polar style stands square to the plane, every window that speaks
// of the substyle says there is none, in the words of "Dati": "Ore" has no
// substyle angle, no substyle line on the horizon and no crossings of it,
// "Dati" and the equivalent dial no substyle angle. Where there is one, its
// angle stands as a number.
void ExpectOreSpeaksOfNoSubstyle(const std::vector<std::string>& ore, bool none) {
    const std::string sigma = LineWith(ore, "sigma =");
    ASSERT_NE(sigma, "");
    if (!none) {
        EXPECT_EQ(sigma.find(kNoSubstyle), std::string::npos) << sigma;
        EXPECT_NE(sigma.find(" rad "), std::string::npos) << sigma;
        return;
    }
    EXPECT_EQ(sigma.rfind(std::string("sigma = ") + kNoSubstyle, 0), 0u) << sigma;
    EXPECT_EQ(LineWith(ore, "coincide con l'orizzonte"), "");
    EXPECT_EQ(LineWith(ore, "retta sustilare a scelta"), "");
    EXPECT_EQ(LineWith(ore, "retta sust.re a scelta"), "");
    for (std::size_t k = 0; k + 1 < ore.size(); ++k) {
        if (ore[k] == "S U S T I L A R E") {
            EXPECT_EQ(ore[k + 1], kNoSubstyle);
        }
    }
}

TEST_F(SubstyleTime, WhereThereIsNoSubstyleEveryWindowSaysSo) {
    for (const Plane& p : kTransformedPlanes) {
        SCOPED_TRACE(Name(p.typed) + " after Trasforma: " + p.kind);
        const bool none = !SubstyleHoursInTheSky(PlaneOf(p.typed));
        transformed(p.typed);
        ExpectOreSpeaksOfNoSubstyle(hourLineReport(), none);
        const std::string angle = LineWith(equivalentDial(), "angolo sustilare =");
        if (none) {
            EXPECT_EQ(angle, std::string("angolo sustilare = ") + kNoSubstyle);
        } else {
            EXPECT_NE(angle.find("°"), std::string::npos) << angle;
        }
    }
    for (const Plane& p : kTypedPlanes) {
        SCOPED_TRACE(Name(p.typed) + ": " + p.kind);
        const bool none = !SubstyleHoursInTheSky(PlaneOf(p.typed));
        typed(p.typed);
        ExpectOreSpeaksOfNoSubstyle(hourLineReport(), none);
        app.form1.unload();
        pressDati();
        const std::vector<std::string> dati = lines(app.form1);
        const std::string angle = lineStarting(dati, "Angolo sustilare");
        const std::string sigma = lineStarting(dati, "sigma =");
        if (none) {
            EXPECT_EQ(angle, std::string("Angolo sustilare ") + kNoSubstyle);
            EXPECT_EQ(sigma.rfind(std::string("sigma = ") + kNoSubstyle, 0), 0u) << sigma;
        } else {
            EXPECT_NE(angle.find("°"), std::string::npos) << angle;
            EXPECT_NE(sigma.find(" rad "), std::string::npos) << sigma;
        }
    }
}

}  // namespace
}  // namespace merivane::testing
