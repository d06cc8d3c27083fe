// "Esegui" of the wall-declination board: reads the board's boxes, computes
// the sun and the wall's declination, and writes the report and, when the
// sun stood above the horizon, the two texts the main window takes. A box
// that holds no number, an instant outside the calendar or a latitude that
// names no place is refused with a message, and nothing is computed.

#include <optional>

#include "app/impossible_place.h"
#include "app/services.h"
#include "app/session.h"
#include "declination/board_date_time.h"
#include "declination/frm_declin.h"
#include "declination/sun_report.h"
#include "declination/wall_declination.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"
#include "ui/platform.h"

namespace merivane {

void frmDeclin::Declinazione() {
    Platform& platform = app_.platform();
    if (const char* refused = refusal()) {
        TellRefusal(platform, TranslatorOf(app_), refused);
        return;
    }
    const std::optional<UtInstant> instant = ReadUtInstant(
        {txtDay.text(), txtMonth.text(), txtYear.text(), txtHH.text(), txtMM.text(), txtSS.text()});
    if (!instant) {
        TellRefusal(platform, TranslatorOf(app_), kInstantRefused);
        return;
    }
    DatiQuadrante& dati = app_.dati;
    const double latitude = Val(txtLAT.text());  // degrees, north positive
    dati.LatitudineGradi = LatitudeBox(txtLAT.text()).reading();

    DeclinationInputs inputs;
    inputs.latitude = latitude;
    inputs.longitude = Val(txtLON.text());
    inputs.instant = *instant;
    inputs.angle = Val(txtAngle.text());
    inputs.zone = Val(TxtFuso.text());
    inputs.summerTime = ckDst.value() == CheckBox::kTicked;

    SunAtInstant sun;
    sun.equationOfTime = EqTempo(*instant, risultati, sun.declination);
    sun.risultati = risultati;
    const DeclinationSolution solution = SolveWallDeclination(inputs, sun);

    // A sun below the horizon measured nothing: the main window keeps the
    // sun of the last measurement, and "Trasferisci" too. So it does where
    // its longitude, which txtAO is reckoned from, holds no number.
    const bool measured = SunCastsAShadow(solution);
    const bool handedOn = measured && BoxNumber(app_.mdiForm1.txtLonG.text()).readable();
    // Every text is made before any is written: a value that cannot be
    // written (beyond the range of a number) leaves all three as they were.
    const std::string delta = StrRounded(sun.declination * 180 / Pi, 3);
    const std::string hourAngle = handedOn ? MainWindowHourAngle(solution.hourAngle) : "";
    const std::string report =
        SunReport(inputs, sun, solution, TranslatorOf(app_), platform.decimalSeparator(), FineRiga);
    if (handedOn) {
        app_.mdiForm1.txtDelta.setText(delta);
        app_.mdiForm1.txtAO.setText(hourAngle);
        measuredHourAngle = solution.hourAngle;
    }
    txtResult.setText(report);
    // The report reads from its first line, the sun's azimuth.
    txtResult.setSelStart(0);
    if (measured && !handedOn) {
        TellRefusal(platform, TranslatorOf(app_), kMainLongitudeRefused);
    }
}

std::string frmDeclin::MainWindowHourAngle(double localHourAngle) const {
    return Str(localHourAngle + Val(app_.mdiForm1.txtLonG.text()));
}

}  // namespace merivane
