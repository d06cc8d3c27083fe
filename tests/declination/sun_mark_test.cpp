// The board hands the sun it measured to the main window; "P" then marks
// that sun's shadow on the dial: the hour angle the board writes and the
// longitude "P" takes off it meet, whether or not the board's place was
// handed over too.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board_fixture.h"
#include "declination/wall_declination.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {
namespace {

constexpr double kDegree = Pi / 180;

class SunMarkTest : public BoardTest {
protected:
    // The main window's place and plane, then the board opened on them.
    void mainDial(const std::string& latitude, const std::string& longitude,
                  const std::string& declination, const std::string& inclination) {
        main.txtLAT.setText(latitude);
        main.txtLonG.setText(longitude);
        main.txtDec.setText(declination);
        main.txtInc.setText(inclination);
        main.TxtStilo.setText("0.2");
        main.ChCentimetro.setValue(CheckBox::kUnticked);
        main.ckFunzione.setValue(CheckBox::kUnticked);
        reopen();
    }
    // The local hour angle (degrees) of the sun the board measures with its
    // boxes as they stand.
    double measuredHourAngle() {
        DeclinationInputs inputs;
        inputs.latitude = Val(board.txtLAT.text());
        inputs.longitude = Val(board.txtLON.text());
        inputs.instant = {2022, 9, 23, 14, 20, 0};
        inputs.zone = -1;
        SunAtInstant sun;
        sun.equationOfTime = EqTempo(inputs.instant, sun.risultati, sun.declination);
        return SolveWallDeclination(inputs, sun).hourAngle;
    }
    // The centre of the last disc "P" stored, in dial coordinates (y up).
    std::optional<PlanePoint> mark() const {
        const DisplayLists& lists = app.frmIX.daZoza1.lists();
        for (std::size_t k = lists.ListaFigure.size(); k-- > 1;) {
            if (lists.ListaFigure[k].Layer == "Circle") {
                return PlanePoint{lists.ListaFigure[k].R1, -lists.ListaFigure[k].R2};
            }
        }
        return std::nullopt;
    }
};

// Turin, a horizontal plane, orthostyle 0.2 m, 23 September 2022 at 14:20
// UT: the mark is the shadow of the sun of the declination the board wrote
// at the hour angle it measured, within a micrometre; before, it stood at
// the hour angle plus the longitude, 86 mm away.
TEST_F(SunMarkTest, PMarksTheSunTheBoardMeasured) {
    struct Case {
        const char* name;
        const char* mainLongitude;
        const char* boardLongitude;  // typed into the board; empty: as loaded
        bool handedOver;             // "Trasferisci" before leaving
        double hourAngle;            // about, degrees past noon at the board's place
    };
    const Case cases[] = {
        {"SamePlace", "-7.69", "", false, 44.6},
        {"SamePlaceHandedOver", "-7.69", "", true, 44.6},
        {"BoardPlaceHandedOver", "0", "-7.69", true, 44.6},
        {"WestOfGreenwich", "3.5", "", false, 33.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mainDial("45.07", c.mainLongitude, "0", "90");
        if (*c.boardLongitude != '\0') {
            board.txtLON.setText(c.boardLongitude);
        }
        setInstant("23", "9", "2022", "14", "20", "0");
        board.txtAngle.setText("0");
        board.TxtFuso.setText("-1");
        run();
        if (c.handedOver) {
            clickButton(board.cmdTrans);
        }
        const double hourAngle = measuredHourAngle();
        board.cmdExit.userClick();
        main.punto.userClick();

        const std::optional<PlanePoint> drawn = mark();
        ASSERT_TRUE(drawn);
        const DialPlane plane{45.07 * kDegree, 0, 90 * kDegree, 0.2};
        const double delta = Val(main.txtDelta.text()) * kDegree;
        const ShadowModel shadow = ShadowOfSun(plane, delta, hourAngle * kDegree);
        ASSERT_GT(shadow.facing, 0);
        EXPECT_NEAR(drawn->X, shadow.point.X, 1e-6);
        EXPECT_NEAR(drawn->Y, shadow.point.Y, 1e-6);
        // The sun over the mark is the afternoon sun measured.
        const SunPosition sun = SunFromShadow(plane, *drawn);
        EXPECT_GT(sun.altitude, 0);
        EXPECT_NEAR(sun.declination, delta, 1e-9);
        EXPECT_NEAR(hourAngle, c.hourAngle, 0.1);
    }
}

}  // namespace
}  // namespace merivane::testing
