#include "engines/general/substyle_hours.h"

#include <cmath>

#include "app/angle_helpers.h"
#include "app/application.h"
#include "engines/general/frame.h"
#include "engines/general/line_tracing.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

double SubstyleHourAngle(const DatiQuadrante& dati) {
    const double phi = dati.LatitudineRad;
    const double D = dati.DeclinazioneRad;
    const double i = dati.InclinazioneRad;
    // On a vertical plane at the equator the substyle is horizontal whatever
    // the wall's declination.
    if (phi == 0 && i == 0) {
        return HalfPi;
    }
    return Atn2(std::sin(D), std::sin(phi) * std::cos(D) + std::cos(phi) * std::tan(i));
}

void OreSustilariDiretta(Application& app) {
    DatiQuadrante& dati = app.dati;
    dati.FattoreUnita = app.mdiForm1.ChCentimetro.value() == CheckBox::kTicked ? 0.001 : 1;
    const DialFrame frame = ReadFrame(app);
    double t0 = 0;  // radians
    Attempt([&] { t0 = SubstyleHourAngle(dati); });

    LineState line;
    // The counter advances by repeated addition: 2001 samples, the last just
    // under 50 degrees. Where the sun's rays cross the plane the samples jump
    // from one end of the line to the other.
    for (dati.DeclinazioneSole = -50; dati.DeclinazioneSole <= 50; dati.DeclinazioneSole += 0.05) {
        line.TracciaCampione(app, frame, dati.DeclinazioneSole * Pi / 180, t0, 9, "substyle hour",
                             HorizonRule::None);
    }
    line.endLine();
}

}  // namespace merivane
