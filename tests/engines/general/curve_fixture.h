#pragma once
// A general-dial fixture for the curves drawn as points (azimuth lines, Asr
// and Qibla curves) and the style triangle: a sheet and a frame wide enough
// to keep every point of interest, and the stored points of one colour.

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engines/general/projection.h"
#include "general_fixture.h"
#include "runtime/palette.h"

namespace merivane::testing {

class CurveTest : public GeneralDialTest {
protected:
    // A sheet `side` metres square with the origin at its middle: points up
    // to side / 2 from the foot are stored.
    void squareSheet(double side) {
        plot.setQuadranteH(side);
        plot.setQuadranteL(side);
        plot.setShiftX(side / 2);
        plot.setShiftY(side / 2);
    }
    // The largest sheet, 15 m square, with the origin at its middle, so that
    // points up to 7.5 m from the foot are stored.
    void wideSheet() { squareSheet(15); }
    // A frame of the chosen lines 10 m wide each side of the foot.
    void wideFrame() {
        type({{&f.txtX0, "-10"}, {&f.txtX1, "10"}, {&f.txtY0, "10"}, {&f.txtY1, "-10"}});
    }
    // Only the families under test: every line family and curve unticked.
    void untickEverything() {
        for (CheckBox* box :
             {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Equinoziale, &f.ck_Italiche,
              &f.ck_babiloniche, &f.ckTemp, &f.ck_Sustilare, &f.ck_Triangolo, &f.ckZodiac, &f.ckAlt,
              &f.ck_Lemniscate, &f.ckAsr, &f.CkQibla, &f.ckAz}) {
            tick(*box, false);
        }
    }
    // Only `family` drawn, on the wide sheet within the wide frame.
    void onlyFamily(CheckBox& family) {
        untickEverything();
        wideSheet();
        wideFrame();
        tick(family);
    }
    // The points of palette colour `colour` that "Esegui" stores with
    // `boxes` typed.
    std::vector<PlanePoint> pointsDrawnWith(
        std::initializer_list<std::pair<TextBox*, std::string>> boxes, int colour) {
        type(boxes);
        const std::size_t from = nextPoint();
        esegui();
        return pointsIn(colour, from);
    }
    // The stored points of palette colour `colour` from the point numbered
    // `from` on, back in the plane's frame (y upwards).
    std::vector<PlanePoint> pointsIn(int colour, std::size_t from = 1) const {
        std::vector<PlanePoint> found;
        for (std::size_t k = from; k < lists().ListaPunti.size(); ++k) {
            const RecordPunto& p = lists().ListaPunti[k];
            if (p.Color == QBColor(colour)) {
                EXPECT_EQ(p.Layer, "Point");
                found.push_back(PlanePoint{p.X, -p.Y});
            }
        }
        return found;
    }
    std::size_t nextPoint() const { return lists().ListaPunti.size(); }
};

}  // namespace merivane::testing
