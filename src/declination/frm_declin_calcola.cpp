// "Esegui" of the wall-declination board: reads the board's boxes, computes
// the sun and the wall's declination, and writes the report and, when the
// sun stood above the horizon, the two texts the main window takes. A box
// that holds no number, an instant outside the calendar, a latitude that
// names no place or a value with which the result is not finite is refused
// with a message, and nothing is computed.

#include <cmath>
#include <optional>

#include "app/impossible_place.h"
#include "app/services.h"
#include "app/session.h"
#include "declination/board_date_time.h"
#include "declination/frm_declin.h"
#include "declination/sun_report.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"
#include "ui/platform.h"

namespace merivane {

namespace {

// The refusal, in Italian, of the box that gives the input.
const char* RefusalOf(DeclinationInput input) {
    switch (input) {
        case DeclinationInput::Instant:
            return kInstantRefused;
        case DeclinationInput::Longitude:
            return kLongitudeRefused;
        case DeclinationInput::Zone:
            return kZoneRefused;
    }
    return kInstantRefused;
}

}  // namespace

std::optional<frmDeclin::Measurement> frmDeclin::measure() {
    const auto refuse = [this](const char* refused) {
        TellRefusal(app_.platform(), TranslatorOf(app_), refused);
        return std::nullopt;
    };
    if (const char* refused = refusal()) {
        return refuse(refused);
    }
    const std::optional<UtInstant> instant = ReadUtInstant(
        {txtDay.text(), txtMonth.text(), txtYear.text(), txtHH.text(), txtMM.text(), txtSS.text()});
    if (!instant) {
        return refuse(kInstantRefused);
    }
    Measurement m;
    DeclinationInputs& inputs = m.inputs;
    inputs.latitude = Val(txtLAT.text());  // degrees, north positive
    inputs.longitude = Val(txtLON.text());
    inputs.instant = *instant;
    inputs.angle = Val(txtAngle.text());
    inputs.zone = Val(TxtFuso.text());
    inputs.summerTime = ckDst.value() == CheckBox::kTicked;
    m.sun.equationOfTime = EqTempo(*instant, m.sun.risultati, m.sun.declination);
    if (const std::optional<DeclinationInput> notFinite = NotFiniteInput(inputs, m.sun)) {
        return refuse(RefusalOf(*notFinite));
    }
    m.solution = SolveWallDeclination(inputs, m.sun);
    return m;
}

void frmDeclin::Declinazione() {
    const std::optional<Measurement> m = measure();
    if (!m) {
        return;
    }
    const auto& [inputs, sun, solution] = *m;
    app_.dati.LatitudineGradi = LatitudeBox(txtLAT.text()).reading();
    risultati = sun.risultati;

    // A sun below the horizon measured nothing: the main window keeps the
    // sun of the last measurement, and "Trasferisci" too. So it does where
    // its longitude, which txtAO is reckoned from, holds no number, or where
    // the hour angle is beyond what the main window takes.
    const bool measured = SunCastsAShadow(solution);
    const BoxNumber mainLongitude(app_.mdiForm1.txtLonG.text());
    const std::optional<double> hourAngle =
        measured && mainLongitude.readable()
            ? std::optional(MainWindowHourAngle(solution.hourAngle, mainLongitude.value()))
            : std::nullopt;
    const bool handedOn = hourAngle && MainWindowTakes(*hourAngle);
    // Every text is made before any is written.
    Platform& platform = app_.platform();
    const std::string delta = StrRounded(sun.declination * 180 / Pi, 3);
    const std::string hourAngleText = handedOn ? Str(*hourAngle) : "";
    const std::string report =
        SunReport(inputs, sun, solution, TranslatorOf(app_), platform.decimalSeparator(), FineRiga);
    if (handedOn) {
        app_.mdiForm1.txtDelta.setText(delta);
        app_.mdiForm1.txtAO.setText(hourAngleText);
        measuredHourAngle = solution.hourAngle;
    }
    txtResult.setText(report);
    // The report reads from its first line, the sun's azimuth.
    txtResult.setSelStart(0);
    if (measured && !handedOn) {
        // The hour angle is the one measured at the board's longitude plus
        // the main window's longitude: that box is named where it holds no
        // number or one beyond the bound, else the board's longitude, which
        // "Trasferisci" refuses too.
        const bool mainLongitudeTaken =
            mainLongitude.readable() && MainWindowTakes(mainLongitude.value());
        TellRefusal(platform, TranslatorOf(app_),
                    mainLongitudeTaken ? kLongitudeRefused : kMainLongitudeRefused);
    }
}

double frmDeclin::MainWindowHourAngle(double localHourAngle, double mainWindowLongitude) {
    return localHourAngle + mainWindowLongitude;
}

bool frmDeclin::MainWindowTakes(double value) {
    constexpr double kLargestHandedOn = 1e300;
    // NaN and the infinities fail the comparison: none is handed on.
    return std::fabs(value) <= kLargestHandedOn;
}

}  // namespace merivane
