#include "engines/general/equinoctial_line.h"

#include "app/application.h"
#include "engines/general/frame.h"
#include "engines/general/line_tracing.h"
#include "engines/geometry/numerics.h"
#include "runtime/constants.h"

namespace merivane {

void EquinozialeDiretta(Application& app) {
    if (app.mdiForm1.ck_Equinoziale.value() != CheckBox::kTicked) {
        return;
    }
    const DialFrame frame = ReadFrame(app);
    LineState line;
    // The counter advances by repeated addition: 2401 samples, the last just
    // under 120 degrees. At declination 0 every sample, the sun in front of
    // the plane or behind it, lies on the one straight line.
    for (double c = -120; c <= 120; c += 0.1) {
        const double t = FoldAngle(c * Pi / 180 + app.dati.DifferenzaLongitudine);
        line.TracciaCampione(app, frame, 0, t, 9, "equinox", HorizonRule::Full);
    }
    line.endLine();
}

}  // namespace merivane
