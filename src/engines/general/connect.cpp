#include "engines/general/connect.h"

#include "app/session.h"
#include "engines/general/asr_curve.h"
#include "engines/general/azimuth_lines.h"
#include "engines/general/driver.h"
#include "engines/general/line_families.h"
#include "engines/general/qibla_curve.h"
#include "engines/general/style_triangle.h"

namespace merivane {

void ConnectGeneralGenerator(Session& app) {
    app.services.GraficaDiretta = [](Session& a) { GraficaDiretta(a); };
    app.services.TriangoloStiloDiretta = TriangoloStiloDiretta;
    app.services.RetteAzimutaliDiretta = RetteAzimutaliDiretta;
    app.services.AsrCurve = AsrCurve;
    app.services.QiblaCurve = QiblaCurve;
    ConnectLineFamilies(app);
}

}  // namespace merivane
