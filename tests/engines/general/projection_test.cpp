#include "engines/general/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/dati_quadrante.h"
#include "runtime/constants.h"
#include "runtime/run_time_error.h"

namespace merivane {
namespace {

double rad(double degrees) {
    return degrees * Pi / 180;
}
double deg(double radians) {
    return radians * 180 / Pi;
}

// A plane at a latitude (degrees), with its declination and inclination
// (degrees) and an orthostyle of 1 m.
DatiQuadrante plane(double latitude, double declination, double inclination) {
    DatiQuadrante d;
    d.LatitudineRad = rad(latitude);
    d.DeclinazioneRad = rad(declination);
    d.InclinazioneRad = rad(inclination);
    d.Ortostilo = 1;
    d.FattoreUnita = 1;
    return d;
}

struct ProjectionCase {
    const char* plane;
    double declination, inclination;   // of the plane, degrees
    double sunDeclination, hourAngle;  // degrees
    double X, Y;                       // metres
};

const ProjectionCase kPointsAtLatitude45[] = {
    {"south wall", 0, 0, 0, 0, 0, -1},
    {"south wall", 0, 0, 0, 15, 0.378937, -1},
    {"south wall", 0, 0, 23.445, 0, 0, -2.531519},
    {"south wall", 0, 0, -23.445, 0, 0, -0.395020},
    // The sun behind the wall: the point is still given.
    {"south wall", 0, 0, 0, 100, -8.020404, -1},
    {"horizontal", 0, 90, 0, 0, 0, 1},
    {"horizontal", 0, 90, 0, 15, 0.378937, 1},
    {"horizontal", 0, 90, 23.445, 0, 0, 0.395020},
    {"horizontal", 0, 90, -23.445, 0, 0, 2.531519},
    {"horizontal", 0, 90, 10, -30, -0.678376, 0.661675},
    {"wall declining 30 W", 30, 0, 0, 0, -0.577350, -1.154701},
    {"wall declining 30 W", 30, 0, 0, 15, -0.162796, -0.947424},
    {"wall declining 30 W", 30, 0, 23.445, 0, -0.577350, -2.923146},
    {"wall declining 30 W", 30, 0, -23.445, 0, -0.577350, -0.456130},
};

TEST(ProiezioneSole, PointsOfThreePlanesAtLatitude45) {
    for (const ProjectionCase& c : kPointsAtLatitude45) {
        SCOPED_TRACE(::testing::Message()
                     << c.plane << " d=" << c.sunDeclination << " t=" << c.hourAngle);
        const PlanePoint p = ProiezioneSole(plane(45, c.declination, c.inclination),
                                            rad(c.sunDeclination), rad(c.hourAngle));
        EXPECT_NEAR(p.X, c.X, 5e-7);
        EXPECT_NEAR(p.Y, c.Y, 5e-7);
    }
}

// A run projects many suns onto one plane, then changes the plane in the
// dial state: each projection is onto the plane the state holds at that
// moment, whatever plane the one before was onto.
TEST(ProiezioneSole, EachProjectionIsOntoThePlaneTheStateHoldsThen) {
    DatiQuadrante d = plane(45, 0, 0);
    for (const ProjectionCase& c : kPointsAtLatitude45) {
        for (const double style : {1.0, 2.0}) {
            SCOPED_TRACE(::testing::Message() << c.plane << " d=" << c.sunDeclination
                                              << " t=" << c.hourAngle << " style " << style);
            d.DeclinazioneRad = rad(c.declination);
            d.InclinazioneRad = rad(c.inclination);
            d.Ortostilo = style;
            const PlanePoint p = ProiezioneSole(d, rad(c.sunDeclination), rad(c.hourAngle));
            EXPECT_NEAR(p.X, style * c.X, 1e-6);
            EXPECT_NEAR(p.Y, style * c.Y, 1e-6);
        }
        // Another latitude in between: the equinox's noon shadow on a south
        // wall at latitude 40 lies 1 / tan(40) orthostyles below the foot.
        d.LatitudineRad = rad(40);
        d.DeclinazioneRad = 0;
        d.InclinazioneRad = 0;
        d.Ortostilo = 1;
        EXPECT_NEAR(ProiezioneSole(d, 0, 0).Y, -1 / std::tan(rad(40)), 1e-9);
        d.LatitudineRad = rad(45);
    }
}

TEST(ProiezioneSole, LengthsScaleWithTheOrthostyleAndTheUnitFactor) {
    DatiQuadrante d = plane(45, 0, 0);
    d.Ortostilo = 195;  // typed in millimetres
    d.FattoreUnita = 0.001;
    const PlanePoint p = ProiezioneSole(d, rad(0), rad(15));
    EXPECT_NEAR(p.X, 0.195 * 0.378937, 5e-7);
    EXPECT_NEAR(p.Y, -0.195, 5e-7);
}

TEST(ProiezioneSole, FailsWhereACoordinateOverflows) {
    DatiQuadrante d = plane(45, 0, 0);
    d.Ortostilo = 1e308;
    // The sun behind the wall at 100 degrees: X is about -8 orthostyles.
    EXPECT_THROW(ProiezioneSole(d, 0, rad(100)), RunTimeError);
    EXPECT_NO_THROW(ProiezioneSole(d, 0, 0));
}

// The angle (degrees) between the noon line and the line of hour angle t, at
// the dial centre: from two samples of the line, one per solstice side.
double hourLineAngle(const DatiQuadrante& d, double hourAngle) {
    const PlanePoint winter = ProiezioneSole(d, rad(-20), rad(hourAngle));
    const PlanePoint summer = ProiezioneSole(d, rad(20), rad(hourAngle));
    return deg(std::atan(std::fabs((summer.X - winter.X) / (summer.Y - winter.Y))));
}

TEST(ProiezioneSole, HourLinesOfAHorizontalDialSatisfyTanAEqualsSinLatitudeTanT) {
    const DatiQuadrante d = plane(40, 0, 90);
    const double expected[] = {9.7724, 20.3606, 32.7324, 48.0699};
    for (int k = 0; k < 4; ++k) {
        const double t = 15.0 * (k + 1);
        SCOPED_TRACE(t);
        EXPECT_NEAR(hourLineAngle(d, t), expected[k], 5e-5);
        EXPECT_NEAR(hourLineAngle(d, -t), expected[k], 5e-5);
    }
}

TEST(ProiezioneSole, HourLinesOfAVerticalSouthDialSatisfyTanAEqualsCosLatitudeTanT) {
    const DatiQuadrante d = plane(40, 0, 0);
    const double expected[] = {11.5995, 23.8587, 37.4537, 52.9955};
    for (int k = 0; k < 4; ++k) {
        const double t = 15.0 * (k + 1);
        SCOPED_TRACE(t);
        EXPECT_NEAR(hourLineAngle(d, t), expected[k], 5e-5);
        EXPECT_NEAR(hourLineAngle(d, -t), expected[k], 5e-5);
    }
}

// Where the lines through p1, p2 and through q1, q2 meet.
PlanePoint meet(PlanePoint p1, PlanePoint p2, PlanePoint q1, PlanePoint q2) {
    const double ax = p2.X - p1.X, ay = p2.Y - p1.Y, bx = q2.X - q1.X, by = q2.Y - q1.Y;
    const double s = ((q1.X - p1.X) * by - (q1.Y - p1.Y) * bx) / (ax * by - ay * bx);
    return {p1.X + s * ax, p1.Y + s * ay};
}

// All hour lines meet in the dial centre, where the polar style meets the
// plane: the shadow of the tip at one hour angle lies in the hour plane
// through the style. So every sample of every hour line is collinear with
// the point where two of them meet.
TEST(ProiezioneSole, EverySampleOfAnHourLineIsCollinearWithTheDialCentre) {
    struct Plane {
        double latitude, declination, inclination;
    };
    const Plane planes[] = {{45, 0, 0},  {45, 30, 0},    {45.74805, -20, 25.2},
                            {40, 0, 90}, {-33, 60, -40}, {10, 170, 30}};
    for (const Plane& pl : planes) {
        const DatiQuadrante d = plane(pl.latitude, pl.declination, pl.inclination);
        auto at = [&](double ds, double t) { return ProiezioneSole(d, rad(ds), rad(t)); };
        const PlanePoint centre = meet(at(-20, -30), at(20, -30), at(-20, 45), at(20, 45));
        for (double t = -75; t <= 75; t += 15) {
            SCOPED_TRACE(::testing::Message() << "plane " << pl.latitude << "/" << pl.declination
                                              << "/" << pl.inclination << " t=" << t);
            const PlanePoint first = at(-23, t);
            const double ux = first.X - centre.X, uy = first.Y - centre.Y;
            for (double ds = -20; ds <= 23; ds += 4.3) {
                const PlanePoint p = at(ds, t);
                const double vx = p.X - centre.X, vy = p.Y - centre.Y;
                const double sine = (ux * vy - uy * vx) / (std::hypot(ux, uy) * std::hypot(vx, vy));
                EXPECT_NEAR(sine, 0, 1e-9);
            }
        }
    }
}

}  // namespace
}  // namespace merivane
