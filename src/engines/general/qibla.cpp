#include "engines/general/qibla.h"

#include <optional>
#include <string>

#include "app/application.h"
#include "engines/general/general_run.h"
#include "engines/general/text_forms.h"
#include "engines/geometry/azimuth_geometry.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/statement_guard.h"

namespace merivane {

namespace {

constexpr Rgb kPureGreen = 65280;  // 0x00FF00
constexpr Rgb kWhite = 16777215;   // 0xFFFFFF

}  // namespace

void ReadQiblaPlace(Application& app, GeneralRun& run) {
    const MDIForm1& f = app.mdiForm1;
    run.qiblaLatitude.reset();
    run.qiblaLongitude.reset();
    Attempt([&] { run.qiblaLatitude = Val(f.txtQlat.text()); });
    Attempt([&] { run.qiblaLongitude = Val(f.txtQlon.text()); });
    Attempt([&] { run.typedInclination = Val(f.txtInc.text()); });
}

void ComputeQiblaDirection(Application& app, GeneralRun& run) {
    run.qibla.reset();
    run.qiblaAngle.reset();
    if (!run.qiblaLatitude || !run.qiblaLongitude) {
        return;
    }
    const DatiQuadrante& d = app.dati;
    const double qiblaLatitude = *run.qiblaLatitude, qiblaLongitude = *run.qiblaLongitude;
    if (d.SegnoEmisfero != -1) {
        const std::optional<QiblaDirection> direction = QiblaDirectionFrom(
            d.LatitudineRad, d.LongitudineDigitata, qiblaLatitude, qiblaLongitude);
        if (direction) {
            run.qibla = direction->q;
            run.qiblaAngle = direction->f;
        }
        return;
    }
    // A southern dial is drawn as the northern dial of the same latitude,
    // which the user then mirrors with "Invert X". That is right for the sun
    // but not for a direction on the Earth: the curve is drawn for the mirror
    // images of the place and of the Qibla place (both latitudes negated), so
    // that once inverted it lies along the true course, and the texts print
    // that course as seen from the place as typed, its quadrant resolved.
    const std::optional<QiblaDirection> mirrored =
        QiblaDirectionFrom(d.LatitudineRad, d.LongitudineDigitata, -qiblaLatitude, qiblaLongitude);
    const std::optional<double> course = QiblaCourseFrom(
        d.LatitudineDigitata * Pi / 180, d.LongitudineDigitata, qiblaLatitude, qiblaLongitude);
    if (mirrored && course) {
        run.qibla = *course;
        run.qiblaAngle = mirrored->f;
    }
}

void WriteQiblaTexts(Application& app, const GeneralRun& run) {
    daZoza& plot = app.frmIX.daZoza1;
    auto line = [&](const std::string& label, double value, const std::string& ending) {
        Attempt([&] { plot.Dati(Translate(app, label) + Plain(app, T5(value)) + ending); });
    };

    Attempt([&] { plot.Dati("", -plot.ShiftX(), 0.75); });
    plot.setForeColor(kPureGreen);
    if (run.qiblaLatitude) {
        line("latitude  = ", *run.qiblaLatitude, " °");
    }
    if (run.qiblaLongitude) {
        line("longitude  = ", *run.qiblaLongitude, " °");
    }
    if (run.qibla) {
        const double q = *run.qibla;
        if (app.dati.LatitudineRad > 0) {
            line("Qibla from South = ", q, "° azimuth");
            line("Qibla from North = ", q < 0 ? q + 180 : q - 180, "° azimuth");
        } else {
            line("Qibla from North = ", -q, "° azimuth");
            line("Qibla from South = ", q < 0 ? -180 - q : 180 - q, "° azimuth");
        }
    }
    plot.setForeColor(kWhite);
}

}  // namespace merivane
