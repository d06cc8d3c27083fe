#include "engines/general/qibla.h"

#include <optional>
#include <string>

#include "app/dial_inputs.h"
#include "app/session.h"
#include "engines/general/general_run.h"
#include "engines/general/text_forms.h"
#include "geometry/azimuth_geometry.h"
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
        return {d.TrasformazioneLetta.latitude, d.TrasformazioneLetta.longitude};
    }
    return typed;
}

std::optional<double> QiblaCourseOfTheDial(const DatiQuadrante& d, EarthPlace typed,
                                           double qiblaLatitude, double qiblaLongitude) {
    const EarthPlace place = PlaceOfTheDial(d, typed);
    return QiblaCourseFrom(place.latitude * Pi / 180, place.longitude, qiblaLatitude,
                           qiblaLongitude);
}

void ReadQiblaPlace(const DialInputs& in, GeneralRun& run) {
    run.qiblaLatitude.reset();
    run.qiblaLongitude.reset();
    Attempt([&] { run.qiblaLatitude = in.qiblaLatitude.value(); });
    Attempt([&] { run.qiblaLongitude = in.qiblaLongitude.value(); });
}

void ComputeQiblaDirection(Session& app, GeneralRun& run) {
    run.qibla.reset();
    run.qiblaAngle.reset();
    if (!run.qiblaLatitude || !run.qiblaLongitude) {
        return;
    }
    const DatiQuadrante& d = app.dati;
    const double qiblaLatitude = *run.qiblaLatitude, qiblaLongitude = *run.qiblaLongitude;
    // The texts give the course from the place as typed, its quadrant
    // resolved: a southern latitude as "Esegui" kept it, before it drew the
    // northern dial.
    const double typedLatitude =
        d.SegnoEmisfero == -1 ? d.LatitudineDigitata : d.LatitudineRad * 180 / Pi;
    run.qibla = QiblaCourseOfTheDial(d, {typedLatitude, d.LongitudineDigitata}, qiblaLatitude,
                                     qiblaLongitude);
    // A southern dial is drawn as the northern dial of the same latitude,
    // which the user then mirrors with "Invert X". That is right for the sun
    // but not for a direction on the Earth: the curve is drawn for the mirror
    // images of the place and of the Qibla place (both latitudes negated), so
    // that once inverted it lies along the true course.
    const double drawnQiblaLatitude = d.SegnoEmisfero == -1 ? -qiblaLatitude : qiblaLatitude;
    const std::optional<QiblaDirection> drawn = QiblaDirectionFrom(
        d.LatitudineRad, d.LongitudineDigitata, drawnQiblaLatitude, qiblaLongitude);
    if (drawn) {
        run.qiblaAngle = drawn->f;
    }
}

void WriteQiblaTexts(Session& app, const GeneralRun& run) {
    daZoza& plot = app.frmIX.daZoza1;
    auto line = [&](const std::string& label, double value, const std::string& ending) {
        Attempt([&] { plot.Dati(Translate(app, label) + Plain(app, T5(value)) + ending); });
    };

    Attempt([&] { plot.Dati("", -plot.ShiftX(), 0.75); });
    plot.setForeColor(kPureGreen);
    if (run.qiblaLatitude) {
        line("latitudine  = ", *run.qiblaLatitude, " °");
    }
    if (run.qiblaLongitude) {
        line("longitudine  = ", *run.qiblaLongitude, " °");
    }
    if (run.qibla) {
        const std::string azimuth = Translate(app, kAzimuthEnding);
        for (const QiblaReading& reading : QiblaReadings(*run.qibla, app.dati.LatitudineRad > 0)) {
            line(reading.label, reading.degrees, azimuth);
        }
    }
    plot.setForeColor(kWhite);
}

}  // namespace merivane
