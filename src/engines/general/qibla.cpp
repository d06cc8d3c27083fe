#include "engines/general/qibla.h"

#include <optional>
#include <string>

#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/real_sky_of_dial.h"
#include "app/run_context.h"
#include "engines/general/general_run.h"
#include "engines/general/text_forms.h"
#include "geometry/azimuth_geometry.h"
#include "plot/da_zoza.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

constexpr Rgb kPureGreen = 65280;  // 0x00FF00
constexpr Rgb kWhite = 16777215;   // 0xFFFFFF

}  // namespace

std::array<QiblaReading, 2> QiblaReadings(double course, bool northOfEquator) {
    constexpr const char* kFromSouth = "Qibla da Sud = ";
    constexpr const char* kFromNorth = "Qibla da Nord = ";
    const double fromNorth = course < 0 ? course + 180 : course - 180;
    if (northOfEquator) {
        return {{{kFromSouth, course}, {kFromNorth, fromNorth}}};
    }
    return {{{kFromNorth, fromNorth}, {kFromSouth, course}}};
}

EarthPlace PlaceOfTheDial(const DatiQuadrante& d, EarthPlace typed) {
    if (d.QuadranteTrasformato == 1) {
        return {TransformedPlaceLatitude(d), d.TrasformazioneLetta.longitude};
    }
    return typed;
}

std::optional<double> QiblaCourseOfTheDial(const DatiQuadrante& d, EarthPlace typed,
                                           double qiblaLatitude, double qiblaLongitude) {
    const EarthPlace place = PlaceOfTheDial(d, typed);
    return QiblaCourseFrom(place.latitude * Pi / 180, place.longitude, qiblaLatitude,
                           qiblaLongitude);
}

void ReadQiblaPlace(const DialInputs& in, GeneralRun& g) {
    g.qiblaLatitude.reset();
    g.qiblaLongitude.reset();
    Attempt([&] { g.qiblaLatitude = in.qiblaLatitude.value(); });
    Attempt([&] { g.qiblaLongitude = in.qiblaLongitude.value(); });
}

void ComputeQiblaDirection(const RunContext& run, GeneralRun& g) {
    g.qibla.reset();
    g.qiblaAngle.reset();
    if (!g.qiblaLatitude || !g.qiblaLongitude) {
        return;
    }
    const DatiQuadrante& d = run.dati;
    const double qiblaLatitude = *g.qiblaLatitude, qiblaLongitude = *g.qiblaLongitude;
    // The texts give the course from the place as typed, its quadrant
    // resolved: a southern latitude, whose northern twin is drawn.
    const RealSky& sky = run.sky();
    const double typedLatitude = sky.twinLatitude(g.placeLatitude * 180 / Pi);
    g.qibla = QiblaCourseOfTheDial(d, {typedLatitude, d.LongitudineDigitata}, qiblaLatitude,
                                   qiblaLongitude);
    // A southern dial is drawn as the northern dial of the same latitude,
    // which the user then mirrors with "Invert X". That is right for the sun
    // but not for a direction on the Earth: the curve is drawn for the mirror
    // images of the place and of the Qibla place (both latitudes negated), so
    // that once inverted it lies along the true course.
    const double drawnQiblaLatitude = sky.twinLatitude(qiblaLatitude);
    const std::optional<QiblaDirection> drawn = QiblaDirectionFrom(
        g.placeLatitude, d.LongitudineDigitata, drawnQiblaLatitude, qiblaLongitude);
    if (drawn) {
        g.qiblaAngle = drawn->f;
    }
}

void WriteQiblaTexts(const RunContext& run, const GeneralRun& g) {
    daZoza& plot = run.plot;
    auto line = [&](const std::string& label, double value, const std::string& ending) {
        Attempt([&] { plot.Dati(run.T(label) + Plain(run, T5(value)) + ending); });
    };

    Attempt([&] { plot.Dati("", -plot.ShiftX(), 0.75); });
    plot.setForeColor(kPureGreen);
    if (g.qiblaLatitude) {
        line("latitudine  = ", *g.qiblaLatitude, " °");
    }
    if (g.qiblaLongitude) {
        line("longitudine  = ", *g.qiblaLongitude, " °");
    }
    if (g.qibla) {
        const std::string azimuth = run.T(kAzimuthEnding);
        for (const QiblaReading& reading : QiblaReadings(*g.qibla, g.placeLatitude > 0)) {
            line(reading.label, reading.degrees, azimuth);
        }
    }
    plot.setForeColor(kWhite);
}

std::optional<PlanePoint> QiblaLabelPlace(const daZoza& plot, const PlanePoint& p) {
    const PlanePoint label{p.X, 0.02 - p.Y};
    if (!plot.onSheet(p.X, -p.Y) || !plot.onSheet(label.X, label.Y)) {
        return std::nullopt;
    }
    return label;
}

}  // namespace merivane
