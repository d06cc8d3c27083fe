#pragma once
// The hour numerals on a plane's drawing, checked against the independent
// sun model (support/sun_from_shadow.h): the roads by which the user reaches
// them, and the check that every lit full hour carries its figure at its
// real sun's shadow and no other hour carries one.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engines/general/general_fixture.h"
#include "geometry/plane_point.h"
#include "support/figure_recorder.h"
#include "support/sun_from_shadow.h"

namespace merivane::testing {

// The number of the hour t (degrees): 6, 7, ..., 12, 1, ..., 6.
inline int NumberOf(int t) {
    const int n = 12 + t / 15;
    return n > 12 ? n - 12 : n;
}

// The numerals after a level or inclined plane's drawing, reached as the
// user reaches them: the plane typed and drawn ("Esegui"; then "Trasforma",
// or "Trasforma" and "Esegui" again, with the universal generator for a
// level plane's wall), the inclination box at 0 (the boxes act only on a
// vertical plane) and "Arabi" ticked. The drawing is the plane's, or its
// wall's that holds the same shadows: each hour from 6 to 18 whose real sun
// of txtDelta stands above the horizon and in front of the plane carries its
// figure at that sun's shadow of the tip, mirrored on the northern twin of a
// southern plane, and no other hour carries one.
class PlaneNumeralsTest : public GeneralDialTest {
public:
    struct Plane {
        double latitude, declination, inclination;  // degrees
        double orthostyle = 0.1;                    // metres
    };

protected:
    void SetUp() override {
        GeneralDialTest::SetUp();
        RecordFigures(app, figures);
    }

    // TransformedBeforeAnyDrawing is the road of a dial turned while it is
    // not on the screen: typed, "Trasforma", the numerals, then "Esegui";
    // ClearedThenTransformed the same after the plane was drawn and its
    // drawing cleared by the user ("Pulisci").
    enum class Route {
        Typed,
        Transformed,
        TransformedAndDrawnAsWall,
        TransformedBeforeAnyDrawing,
        ClearedThenTransformed
    };

    // The figures "Arabi" places after `plane` was drawn along `route`.
    std::vector<RecordedFigure> numeralsAfter(Route route, const Plane& plane, double delta,
                                              const std::string& longitude, bool zoneTime) {
        tick(f.ckArabi, false);
        tick(f.CkUNI, false);
        tick(f.ck_Etna, zoneTime);
        type({{&f.txtLAT, Text(plane.latitude)},
              {&f.txtDec, Text(plane.declination)},
              {&f.txtInc, Text(plane.inclination)},
              {&f.TxtStilo, Text(plane.orthostyle)},
              {&f.txtLonG, longitude},
              {&f.txtDelta, Text(delta)}});
        if (route != Route::TransformedBeforeAnyDrawing) {
            esegui();
        }
        if (route == Route::ClearedThenTransformed) {
            plot.cmdPulisci.userClick();
        }
        if (route != Route::Typed) {
            f.cmdTrasforma.click();  // writes inclination 0
            EXPECT_EQ(dati.QuadranteTrasformato, 1);
        }
        if (route == Route::TransformedAndDrawnAsWall) {
            tick(f.CkUNI, plane.inclination == 90);
            esegui();
        }
        sheetAboutTheFoot();
        f.txtInc.setText("0");
        figures.clear();
        f.ckArabi.userClick();
        return figures;
    }

    // Checks the figures against the independent model: each full hour
    // whose sun lights the plane, and whose shadow falls on the sheet, in
    // order, and no other; on the plane's drawing mirrored where `mirrored`
    // (the other hemisphere's twin of the drawing). Returns the number of lit
    // hours.
    int expectFiguresOnShadows(const std::vector<RecordedFigure>& got, const Plane& plane,
                               double delta, double zoneDegrees, bool mirrored = false) {
        constexpr double kDegree = M_PI / 180;
        const DialPlane typed{plane.latitude * kDegree, plane.declination * kDegree,
                              plane.inclination * kDegree, plane.orthostyle};
        const DialPlane built = BuiltPlane(typed);
        std::size_t next = 0;
        int lit = 0;
        for (int hour = -90; hour <= 90; hour += 15) {
            SCOPED_TRACE(hour);
            const double t = (hour - zoneDegrees) * kDegree;
            const Vec3 sun = SunDirection(built.phi, delta * kDegree, t);
            const ShadowModel shadow = ShadowAlong(built, sun);
            const bool hasFigure = next < got.size() && got[next].n == NumberOf(hour);
            PlanePoint p = AsDrawn(typed, shadow.point);
            p.X = mirrored ? -p.X : p.X;
            const bool onSheet = std::fabs(p.X) <= kSheetHalf && std::fabs(p.Y) <= kSheetHalf;
            if (std::fabs(shadow.facing) < 1e-6) {
                // In the plane: its shadow lies at infinity, if anywhere.
                next += hasFigure ? 1 : 0;
                continue;
            }
            if (std::fabs(sun.u) < 1e-6) {
                // On the horizon, lit or not as the rounding falls: a figure
                // stands on its shadow.
                if (hasFigure && shadow.facing > 0) {
                    EXPECT_NEAR(got[next].x, p.X, 1e-7);
                    EXPECT_NEAR(got[next].y, p.Y, 1e-7);
                }
                next += hasFigure ? 1 : 0;
                continue;
            }
            if (sun.u < 0 || shadow.facing < 0) {
                continue;
            }
            ++lit;
            if (!onSheet) {
                next += hasFigure ? 1 : 0;  // off the sheet, or on its edge
                continue;
            }
            if (next == got.size()) {
                ADD_FAILURE() << "no figure for this lit hour";
                break;
            }
            EXPECT_EQ(got[next].n, NumberOf(hour));
            EXPECT_NEAR(got[next].x, p.X, 1e-7);
            EXPECT_NEAR(got[next].y, p.Y, 1e-7);
            ++next;
        }
        EXPECT_EQ(next, got.size());
        return lit;
    }

    // A sheet 15 m square about the foot.
    void sheetAboutTheFoot() {
        plot.setQuadranteL(2 * kSheetHalf);
        plot.setQuadranteH(2 * kSheetHalf);
        plot.setShiftX(kSheetHalf);
        plot.setShiftY(kSheetHalf);
    }

    static std::string Text(double degrees) {
        std::ostringstream text;
        text << degrees;
        return text.str();
    }

    static constexpr double kSheetHalf = 7.5;  // metres
    std::vector<RecordedFigure> figures;
};

}  // namespace merivane::testing
