#include "engines/general/zone_correction.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/run_context.h"
#include "general_fixture.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"

namespace merivane::testing {
namespace {

constexpr double kDegree = Pi / 180;

using ZoneCorrectionTest = GeneralDialTest;

// A dial drawn on its own plane: the zone meridian lies 15 degrees east, so
// the correction is 15 + the longitude (degrees, west positive), which it
// leaves in Longitudine and LongitudineFuso; none where it overflows.
TEST_F(ZoneCorrectionTest, OnTheDialTypedItIsTheZonesDistanceFromThePlace) {
    struct Case {
        const char* longitude;
        std::optional<double> correction;  // degrees
    };
    const Case cases[] = {
        {"-15", 0},
        {"12.5", 27.5},
        {"-170", -155},
        {"1.7976931348623157e308", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longitude);
        type({{&f.txtLAT, "45"}, {&f.txtDec, "0"}, {&f.txtInc, "0"}, {&f.txtLonG, c.longitude}});
        const std::optional<double> correction = TakeZoneCorrection(app);
        EXPECT_EQ(dati.Longitudine, Val(c.longitude));
        EXPECT_EQ(dati.LongitudineFuso, Val(c.longitude) + 15);
        ASSERT_EQ(correction.has_value(), c.correction.has_value());
        if (c.correction) {
            EXPECT_NEAR(*correction, *c.correction * kDegree, 1e-15);
        }
    }
}

// After "Trasforma" with the zone time ticked the boxes hold the equivalent
// wall at its own longitude, where the zone's mean noon falls at the hour
// angle the real place's moves to on the drawing: the correction is the
// wall's, and the longitude left is the real place's. A level plane's wall
// keeps the place's longitude.
TEST_F(ZoneCorrectionTest, AfterTrasformaItIsTheWallsWhereTheDrawingHoldsThePlace) {
    const char* planes[][3] = {{"45", "30", "40"}, {"-30", "180", "45"}, {"40", "0", "90"}};
    for (const auto& plane : planes) {
        SCOPED_TRACE(std::string(plane[0]) + "/" + plane[1] + "/" + plane[2]);
        tick(f.ck_Etna);
        transform(plane[0], plane[1], plane[2], "0.1", "-10");
        const double wallLongitude = Val(f.txtLonG.text());
        const std::optional<double> correction = TakeZoneCorrection(app);
        ASSERT_TRUE(correction.has_value());
        EXPECT_NEAR(*correction, (15 + wallLongitude) * kDegree, 1e-12);
        EXPECT_EQ(dati.Longitudine, -10);
    }
}

}  // namespace
}  // namespace merivane::testing
