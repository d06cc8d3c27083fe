#include "engines/general/qibla.h"

#include <optional>
#include <string>

#include "app/application.h"
#include "engines/general/general_run.h"
#include "engines/general/text_forms.h"
#include "engines/geometry/azimuth_geometry.h"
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
    const std::optional<QiblaDirection> direction = QiblaDirectionFrom(
        d.LatitudineRad, d.LongitudineDigitata, *run.qiblaLatitude, *run.qiblaLongitude);
    if (direction) {
        run.qibla = direction->q;
        run.qiblaAngle = direction->f;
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
