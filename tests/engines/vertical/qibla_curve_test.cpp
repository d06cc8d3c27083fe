#include "engines/vertical/qibla_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "support/recording_picture.h"
#include "vertical_fixture.h"

namespace merivane {
namespace {

using testing::RecordingPicture;
using testing::SunFromShadow;
using testing::TextCall;

constexpr Rgb kGreen = 65280;
constexpr Rgb kWhite = 16777215;

// The great-circle course from a place to the Qibla place (21.42527 N,
// 39.81638 E), as an azimuth from the south, west positive, folded into
// (-90, 90] (degrees; longitudes west positive).
double FoldedQibla(double latitude, double longitude) {
    constexpr double kDegree = Pi / 180;
    const double phi1 = latitude * kDegree, phi2 = 21.42527 * kDegree;
    const double eastward = (longitude - -39.81638) * kDegree;
    const double fromNorth = std::atan2(
        std::sin(eastward) * std::cos(phi2),
        std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(eastward));
    const double fromSouth = fromNorth / kDegree - 180;
    return fromSouth - 180 * std::ceil((fromSouth - 90) / 180);
}

class CurvaQiblaTest : public testing::VerticalCurveTest {
protected:
    void SetUp() override {
        VerticalCurveTest::SetUp();
        tick(f.CkQibla);
        auto owned = std::make_unique<RecordingPicture>();
        picture = owned.get();
        plot.setPicture(std::move(owned));
    }
    void place(const char* latitude, const char* longitude, const char* declination) {
        type({{&f.txtLAT, latitude},
              {&f.txtLonG, longitude},
              {&f.txtDec, declination},
              {&f.TxtStilo, "1"}});
    }
    // The points of the curve: the days of the loop, then the solstice's.
    std::vector<PlanePoint> curve() const {
        std::vector<PlanePoint> found = pointsIn(12);
        const std::vector<PlanePoint> last = pointsIn(10);
        found.insert(found.end(), last.begin(), last.end());
        return found;
    }

    RecordingPicture* picture = nullptr;
};

// Latitude 45, 9 degrees east: the Qibla lies 57.2273866 degrees east of
// south. The label stands green under the curve's last point; the block
// starts with an empty line and "Qibla", then gives the Qibla place and the
// direction read from the south and the north in green, and leaves the text
// colour white.
TEST_F(CurvaQiblaTest, TheLabelAndTheTextBlock) {
    place("45", "-9", "0");
    esegui();
    const std::vector<std::string> all = texts();
    ASSERT_GE(all.size(), 9u);
    const std::vector<std::string> qibla(all.begin(), all.begin() + 8);
    EXPECT_EQ(qibla,
              (std::vector<std::string>{
                  "", "Qibla", "", "Qibla", "Latitudine 21.42527 °", "Longitudine -39.81638 °",
                  "Qibla da Sud = -57.22739° azimut", "Qibla da Nord = 122.77261° azimut"}));
    EXPECT_EQ(all[8], "-10");  // the driver's labels follow

    const std::vector<TextCall> drawn = picture->callsOf<TextCall>();
    ASSERT_GE(drawn.size(), 9u);
    const std::vector<Rgb> colours = {kWhite, kGreen, kWhite, kWhite, kGreen,
                                      kGreen, kGreen, kGreen, kWhite};
    for (std::size_t k = 0; k < colours.size(); ++k) {
        EXPECT_EQ(drawn[k].colour, colours[k]) << k << " " << drawn[k].text;
    }

    // The label 0.02 m below the solstice's point as drawn; the block from
    // the left edge of the sheet 0.75 m below the origin.
    const std::vector<PlanePoint> solstice = pointsIn(10);  // y upwards
    ASSERT_EQ(solstice.size(), 1u);
    const RecordTesto& label = lists().ListaTesti[2];
    EXPECT_EQ(label.X, solstice[0].X);
    EXPECT_NEAR(label.Y + solstice[0].Y, 0.02, 1e-12);
    EXPECT_EQ(lists().ListaTesti[3].X, -plot.ShiftX());
    EXPECT_EQ(lists().ListaTesti[3].Y, 0.75);
}

// On the wall, a sun along the Qibla direction or opposite throws the tip's
// shadow onto the vertical X = a tan(q - D); every point lies there and sees
// the sun along that direction. At latitude 0 the curve is that of the
// Qibla direction too.
TEST_F(CurvaQiblaTest, EveryPointLiesOnTheVerticalOfTheQibla) {
    struct Case {
        const char *latitude, *longitude, *declination;
    };
    const Case cases[] = {
        {"45", "-9", "0"},    {"45", "-9", "20"}, {"30", "100", "-35"},
        {"60", "-100", "50"}, {"0", "0", "10"},   {"45", "-39.81638", "15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.latitude << " " << c.longitude << " " << c.declination);
        plot.Clear();
        place(c.latitude, c.longitude, c.declination);
        esegui();
        const double q = FoldedQibla(std::stod(c.latitude), std::stod(c.longitude));
        const double D = std::stod(c.declination);
        const std::vector<PlanePoint> points = curve();
        ASSERT_GT(points.size(), 100u);
        for (const PlanePoint& p : points) {
            EXPECT_NEAR(p.X, std::tan((q - D) * kDegree), 1e-7);
            EXPECT_LE(p.Y, 0);
            const double seen = SunFromShadow(model(), p).azimuth / kDegree;
            EXPECT_NEAR(std::sin((seen - q) * kDegree), 0, 1e-7);
        }
    }
}

// The direction lines: north of the equator from the south first, at
// latitude 0 from the north first; a Qibla place on the dial's meridian lies
// due south and due north.
TEST_F(CurvaQiblaTest, TheDirectionLines) {
    struct Case {
        const char *latitude, *longitude;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"0", "0", {"Qibla da Nord = 58.49933° azimut", "Qibla da Sud = -121.50067° azimut"}},
        {"45", "-39.81638", {"Qibla da Sud = 0° azimut", "Qibla da Nord = -180° azimut"}},
        {"30", "100", {"Qibla da Sud = -138.20638° azimut", "Qibla da Nord = 41.79362° azimut"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.latitude);
        plot.Clear();
        place(c.latitude, c.longitude, "0");
        esegui();
        const std::vector<std::string> all = texts();
        ASSERT_GE(all.size(), 8u);
        EXPECT_EQ(std::vector<std::string>(all.begin() + 6, all.begin() + 8), c.lines);
    }
}

// Where the direction is undefined (the dial at the Qibla place itself) there
// is no curve, no label and no direction line; the Qibla place is still
// given. A Qibla place at the pole lies due north: the curve is the noon
// line.
TEST_F(CurvaQiblaTest, TheQiblaPlaceItselfAndThePole) {
    place("21.42527", "-39.81638", "0");
    esegui();
    EXPECT_TRUE(curve().empty());
    std::vector<std::string> all = texts();
    ASSERT_GE(all.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 5),
              (std::vector<std::string>{"", "", "Qibla", "Latitudine 21.42527 °",
                                        "Longitudine -39.81638 °"}));
    EXPECT_EQ(all[5], "-10");

    plot.Clear();
    place("45", "-9", "0");
    f.txtQlat.setText("90");
    esegui();
    const std::vector<PlanePoint> points = curve();
    ASSERT_GT(points.size(), 100u);
    for (const PlanePoint& p : points) {
        EXPECT_NEAR(p.X, 0, 1e-7);
    }
    all = texts();
    EXPECT_EQ(all[4], "Latitudine 90 °");
}

}  // namespace
}  // namespace merivane
