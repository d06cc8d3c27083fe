// A level plane has no declination of its own: whatever is typed, "Dati"
// and the spherical-trigonometry table describe the plane whose y axis
// points north, as the drawing does, each number the one the tip's shadow
// gives.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "hour_line_fixture.h"
#include "report_physics.h"
#include "runtime/number_reader.h"

namespace merivane::testing {
namespace {

class LevelPlaneReports : public HourLineTest {};

struct LevelPlane {
    const char *latitude, *declination, *inclination;
};

// Level planes with a declination typed: the example, a plane facing due
// west, one facing north-east, and southern ones; a plane face down too.
const LevelPlane kLevelPlanes[] = {
    {"45", "45", "90"},   {"-23.4", "90", "90"}, {"60", "-120", "90"},
    {"-45", "180", "90"}, {"30", "-30", "-90"},
};

// "Dati": the centre, the substyle's angle from the plane's y axis towards
// -x, and the distances from the centre to M (the noon line's equinox
// point), from M to S (the substyle's level through M) and from P (the
// substyle's equinox point) to M.
TEST_F(LevelPlaneReports, DialDataIgnoreTheTypedDeclination) {
    for (const LevelPlane& typed : kLevelPlanes) {
        SCOPED_TRACE(std::string(typed.latitude) + " " + typed.declination + " " +
                     typed.inclination);
        dial(typed.latitude, typed.declination, typed.inclination);
        pressDati();
        const std::vector<std::string> report = lines(app.form1);

        const DialPlane plane = TypedPlane(Val(typed.latitude), 0, Val(typed.inclination));
        const PlanePoint C = CentreOf(plane);
        const PlanePoint M = ShadowPoint(plane, 0, 0);
        const PlanePoint G{0, 0};
        const PlanePoint P = *Meet(G, C, ShadowPoint(plane, 0, -0.5), ShadowPoint(plane, 0, 0.5));
        const PlanePoint S = *Meet(G, C, M, PlanePoint{M.X + 1, M.Y});
        const double sigma = std::atan2(-C.X, C.Y) / kDegree;

        const std::string centre = LineWith(report, "CX = ");
        ExpectPrinted(WordAfter(centre, "CX = "), C.X, 5, Printed::Rounded, centre);
        ExpectPrinted(WordAfter(centre, "CY = "), C.Y, 5, Printed::Rounded, centre);
        const std::string angle = LineWith(report, "Angolo sustilare ");
        ExpectPrintedAngle(WordAfter(angle, "Angolo sustilare "), sigma, 5, angle);
        const std::string cm = LineWith(report, "CM = ");
        ExpectPrinted(WordAfter(cm, "CM = "), Distance(C, M), 5, Printed::Rounded, cm);
        ExpectPrinted(WordAfter(cm, "MS = "), Distance(M, S), 5, Printed::Rounded, cm);
        const std::string pm = LineWith(report, "PM = ");
        ExpectPrinted(WordAfter(pm, "PM = "), Distance(P, M), 5, Printed::Rounded, pm);
    }
}

// The spherical-trigonometry table: every row's winter and summer points
// are the shadows of the suns at -delta and +delta at the row's hour angle.
// `summer` is the sign of the declination at which the plane holds the real
// summer sun: -1 on the wall of a level plane, which holds each real sun at
// the opposite declination.
void ExpectSphericalRowsOn(const DialPlane& plane, const std::vector<std::string>& table,
                           int summer = 1) {
    int rows = 0;
    for (const std::string& row : table) {
        if (row.find("delta =") == std::string::npos) {
            continue;
        }
        ++rows;
        const double t = Val(ZoneCell(row, 1)) * kDegree;
        const double delta = Val(WordAfter(row, "delta =")) * kDegree;
        const PlanePoint winter = ShadowPoint(plane, -summer * delta, t);
        const PlanePoint summerPoint = ShadowPoint(plane, summer * delta, t);
        if (std::hypot(winter.X, winter.Y) > 1e3 ||
            std::hypot(summerPoint.X, summerPoint.Y) > 1e3) {
            continue;  // a ray along the plane, ill-conditioned
        }
        ExpectPrinted(ZoneCell(row, 2), winter.X, 4, Printed::Rounded, row);
        ExpectPrinted(ZoneCell(row, 3), winter.Y, 4, Printed::Rounded, row);
        ExpectPrinted(ZoneCell(row, 4), summerPoint.X, 4, Printed::Rounded, row);
        ExpectPrinted(ZoneCell(row, 5), summerPoint.Y, 4, Printed::Rounded, row);
    }
    EXPECT_GT(rows, 0);
}

TEST_F(LevelPlaneReports, SphericalTableIgnoresTheTypedDeclination) {
    hours("0", "24", "1");
    dayLine("5");
    for (const LevelPlane& typed : kLevelPlanes) {
        if (Val(typed.latitude) < 0) {
            continue;  // the table refuses a southern latitude
        }
        SCOPED_TRACE(std::string(typed.latitude) + " " + typed.declination + " " +
                     typed.inclination);
        dial(typed.latitude, typed.declination, typed.inclination);
        chooseIntercepts();
        ExpectSphericalRowsOn(TypedPlane(Val(typed.latitude), 0, Val(typed.inclination)),
                              lines(app.form6));
    }
    // The wall a level plane was turned into keeps its own declination, and
    // holds the real summer sun at -delta.
    dial("30", "0", "90");
    trasforma();
    chooseIntercepts();
    ExpectSphericalRowsOn(TypedPlane(60, 180, 0), lines(app.form6), -1);
}

}  // namespace
}  // namespace merivane::testing
