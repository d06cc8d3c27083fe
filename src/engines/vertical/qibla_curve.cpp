#include "engines/vertical/qibla_curve.h"

#include <cmath>
#include <optional>
#include <string>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/run_context.h"
#include "engines/general/projection.h"
#include "engines/general/qibla.h"
#include "engines/general/text_forms.h"
#include "engines/vertical/text_blocks.h"
#include "engines/vertical/wall_lines.h"
#include "geometry/azimuth_geometry.h"
#include "plot/da_zoza.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/palette.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

const std::string kLabel = "Qibla";

// The Qibla place as typed: degrees, north and west positive; empty where a
// box cannot be read.
struct QiblaPlace {
    std::optional<double> latitude;
    std::optional<double> longitude;
};

// The hour angle (radians) at which the sun of declination delta (radians)
// stands along the direction; at the equator the pivot's construction takes
// its limit.
std::optional<double> hourAngleAlong(double phi, const QiblaDirection& direction, double delta) {
    if (phi != 0) {
        return HourAngleAtAzimuth(phi, direction.f, delta);
    }
    return HourAngleAtAzimuthOnEquator(std::tan(direction.q * Pi / 180), delta);
}

// The tip's shadow of the sun along the direction on the day of declination
// `degrees`, metres; empty on a day the sun never stands along it or where
// the projection fails.
std::optional<PlanePoint> sample(const DatiQuadrante& d, const QiblaDirection& direction,
                                 double degrees) {
    const double delta = degrees * Pi / 180;
    const std::optional<double> t = hourAngleAlong(d.LatitudineRad, direction, delta);
    std::optional<PlanePoint> p;
    if (t) {
        Attempt([&] { p = ProiezioneSole(d, delta, *t); });
    }
    return p;
}

// Draws the curve and returns where its label stands (QiblaLabelPlace of
// the last point drawn that has room for it), if anywhere.
std::optional<PlanePoint> drawCurve(const RunContext& run, const DialFrame& frame,
                                    const QiblaDirection& direction) {
    const DatiQuadrante& d = run.dati;
    daZoza& plot = run.plot;
    std::optional<PlanePoint> label;
    const auto setPoint = [&](const PlanePoint& p, int colour) {
        plot.xPset(p.X, -p.Y, QBColor(colour));
        if (const std::optional<PlanePoint> place = QiblaLabelPlace(plot, p)) {
            label = place;
        }
    };
    // The horizon of the vertical wall passes through the foot: a shadow lies
    // at Y <= 0.
    for (double degrees = -23.445; degrees <= 23.445; degrees += 0.005) {
        const std::optional<PlanePoint> p = sample(d, direction, degrees);
        if (p && p->Y <= 0 && frame.contains(p->X, p->Y)) {
            setPoint(*p, 12);
        }
    }
    // The summer solstice's point closes the curve, inside the frame or not.
    if (const std::optional<PlanePoint> p = sample(d, direction, 23.45); p && p->Y <= 0) {
        setPoint(*p, 10);
    }
    return label;
}

void writeTexts(const RunContext& run, const QiblaPlace& place,
                const std::optional<double>& course) {
    daZoza& plot = run.plot;
    auto line = [&](const std::string& label, double value, const std::string& ending) {
        Attempt([&] { plot.Dati(run.T(label) + CutText(run, value, ending)); });
    };
    BeginTextBlock(run);
    plot.Dati(kLabel);
    plot.setForeColor(RGB(0, 255, 0));
    if (place.latitude) {
        line("Latitudine ", *place.latitude, " °");
    }
    if (place.longitude) {
        line("Longitudine ", *place.longitude, " °");
    }
    if (course) {
        const std::string azimuth = run.T(kAzimuthEnding);
        for (const QiblaReading& reading : QiblaReadings(*course, run.dati.LatitudineRad > 0)) {
            line(reading.label, reading.degrees, azimuth);
        }
    }
    plot.setForeColor(RGB(255, 255, 255));
    EndTextBlock(run);
}

}  // namespace

void CurvaQibla(const RunContext& run) {
    const DialInputs& in = run.in();
    DatiQuadrante& d = run.dati;
    daZoza& plot = run.plot;
    const DialFrame frame = StartWallLine(run);
    plot.Dati("");
    QiblaPlace place;
    Attempt([&] { place.latitude = in.qiblaLatitude.value(); });
    Attempt([&] { place.longitude = in.qiblaLongitude.value(); });
    Attempt([&] { d.LongitudineDigitata = in.longitude.value(); });

    std::optional<QiblaDirection> direction;
    std::optional<double> course;  // of the texts, from the place of the dial
    if (place.latitude && place.longitude) {
        direction = QiblaDirectionFrom(d.LatitudineRad, d.LongitudineDigitata, *place.latitude,
                                       *place.longitude);
        course = QiblaCourseOfTheDial(d, {d.LatitudineRad * 180 / Pi, d.LongitudineDigitata},
                                      *place.latitude, *place.longitude);
    }
    std::optional<PlanePoint> label;  // canvas metres, y down
    if (direction) {
        label = drawCurve(run, frame, *direction);
    }
    plot.setForeColor(RGB(0, 255, 0));
    if (label) {
        plot.Dati(kLabel, label->X, label->Y, true);  // stored
    }
    plot.setForeColor(RGB(255, 255, 255));
    writeTexts(run, place, course);
}

}  // namespace merivane
