// The Qibla texts of both generators give the great-circle course from the
// dial's place to the Qibla place, in its own quadrant, read from the south
// and from the north; after "Trasforma" the place is that of the plane typed,
// not that of the equivalent wall the boxes then hold.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engines/general/qibla.h"
#include "general_fixture.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"

namespace merivane {
namespace {

constexpr double kDegree = Pi / 180;
constexpr double kMeccaLatitude = 21.42527, kMeccaLongitude = -39.81638;  // west positive

// The initial course of the great circle from a place to Mecca, degrees
// from the south, turning towards the west, in (-180, 180] (longitudes west
// positive).
double CourseToMecca(double latitude, double longitude) {
    const double phi1 = latitude * kDegree, phi2 = kMeccaLatitude * kDegree;
    const double eastward = (longitude - kMeccaLongitude) * kDegree;
    const double fromNorth = std::atan2(
        std::sin(eastward) * std::cos(phi2),
        std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(eastward));
    const double fromSouth = fromNorth / kDegree - 180;
    return fromSouth <= -180 ? fromSouth + 360 : fromSouth;
}

// The same direction read from the north, turning towards the east; due
// south reads -180.
double FromNorth(double fromSouth) {
    return fromSouth >= 0 ? fromSouth - 180 : fromSouth + 180;
}

// The value a text prints: the number cut towards minus infinity at five
// decimals, so at most 1e-5 below the value.
void ExpectPrinted(const std::string& text, double value) {
    const double printed = Val(text);
    EXPECT_LE(printed, value + 1e-9) << text;
    EXPECT_GT(printed, value - 1e-5) << text;
}

class QiblaTextsTest : public testing::GeneralDialTest {
protected:
    // The number after `label` in the run's texts, or empty.
    std::optional<std::string> after(const std::string& label) const {
        for (const std::string& text : texts()) {
            if (text.rfind(label, 0) == 0) {
                return text.substr(label.size());
            }
        }
        return std::nullopt;
    }
    // Both readings of the direction, and the general generator's data row.
    void expectCourse(double course, bool dataRow) {
        const std::optional<std::string> south = after("Qibla da Sud = ");
        const std::optional<std::string> north = after("Qibla da Nord = ");
        ASSERT_TRUE(south && north);
        ExpectPrinted(*south, course);
        ExpectPrinted(*north, FromNorth(course));
        if (dataRow) {
            const std::optional<std::string> row = after("Quibla = ");
            ASSERT_TRUE(row);
            ExpectPrinted(*row, course);
        }
    }
    void place(double latitude, double longitude) {
        type({{&f.txtLAT, std::to_string(latitude)},
              {&f.txtLonG, std::to_string(longitude)},
              {&f.txtDec, "10"},
              {&f.txtInc, "0"},
              {&f.TxtStilo, "1"}});
    }
};

struct Place {
    const char* name;
    double latitude, longitude;  // degrees, west positive
};

// Places whose Qibla lies in each quadrant: north-west (Sana'a), west of
// north (Tokyo), north-east (on the equator, and across the Atlantic), east
// of south (45 N), and from the southern hemisphere, drawn mirrored.
const Place kPlaces[] = {
    {"Sanaa", 15.35, -44.2},       {"Tokyo", 35.68, -139.69},  {"Equator", 0, 0},
    {"WestOfMecca", 30, 100},      {"SouthOfTheAlps", 45, -9}, {"CapeTown", -34, -18.4},
    {"BuenosAires", -34.6, 58.38},
};

TEST_F(QiblaTextsTest, BothGeneratorsGiveTheGreatCircleCourseInItsQuadrant) {
    for (const bool universal : {false, true}) {
        tick(f.CkUNI, universal);
        tick(f.CkQibla, universal);  // the vertical block comes with its curve
        for (const Place& p : kPlaces) {
            if (universal && p.latitude < 0) {
                continue;  // "Esegui" sends a southern dial to the general generator
            }
            SCOPED_TRACE(std::string(p.name) + (universal ? " vertical" : " general"));
            plot.Clear();
            place(p.latitude, p.longitude);
            esegui();
            expectCourse(CourseToMecca(p.latitude, p.longitude), !universal);
        }
    }
    // The worked place: the course 146.27 degrees from the south.
    EXPECT_NEAR(CourseToMecca(15.35, -44.2), 146.2672, 1e-4);
}

// The texts give the north reading first at latitude 0, in the same sense
// of turning as the south reading.
TEST(QiblaReadings, NorthFirstOnTheEquatorEachInItsQuadrant) {
    for (const double course : {146.2672, -33.7328, 0.0, 180.0, -121.5}) {
        SCOPED_TRACE(course);
        const auto north = QiblaReadings(course, true);
        EXPECT_STREQ(north[0].label, "Qibla da Sud = ");
        EXPECT_EQ(north[0].degrees, course);
        EXPECT_STREQ(north[1].label, "Qibla da Nord = ");
        EXPECT_NEAR(north[1].degrees, FromNorth(course), 1e-12);
        const auto equator = QiblaReadings(course, false);
        EXPECT_STREQ(equator[0].label, "Qibla da Nord = ");
        EXPECT_EQ(equator[0].degrees, north[1].degrees);
        EXPECT_STREQ(equator[1].label, "Qibla da Sud = ");
        EXPECT_EQ(equator[1].degrees, course);
    }
}

// After "Trasforma" the boxes hold the equivalent wall's latitude and
// longitude; the Qibla is still that of the place where the plane stands,
// in either generator.
TEST_F(QiblaTextsTest, AfterTrasformaTheTextsKeepThePlaceOfThePlane) {
    const Place planes[] = {{"East", 45, -7.5}, {"West", 52, 100}, {"South", -34, -18.4}};
    for (const Place& p : planes) {
        for (const bool universal : {false, true}) {
            SCOPED_TRACE(std::string(p.name) + (universal ? " vertical" : " general"));
            plot.Clear();
            tick(f.CkUNI, false);
            type({{&f.txtLAT, std::to_string(p.latitude)},
                  {&f.txtLonG, std::to_string(p.longitude)},
                  {&f.txtDec, "30"},
                  {&f.txtInc, "20"},
                  {&f.TxtStilo, "1"}});
            f.cmdTrasforma.click();
            ASSERT_NE(Val(f.txtLonG.text()), p.longitude);
            if (universal) {
                if (p.latitude < 0) {
                    continue;  // "Esegui" draws a southern dial with the general generator
                }
                tick(f.CkUNI);
                // A document ticks the box again, disabled as it stays.
                tick(f.CkQibla);
            }
            esegui();
            expectCourse(CourseToMecca(p.latitude, p.longitude), !universal);
        }
    }
}

}  // namespace
}  // namespace merivane
