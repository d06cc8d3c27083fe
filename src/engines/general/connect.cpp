#include "engines/general/connect.h"

#include "app/run_context.h"
#include "app/session.h"
#include "engines/general/asr_curve.h"
#include "engines/general/azimuth_lines.h"
#include "engines/general/driver.h"
#include "engines/general/line_families.h"
#include "engines/general/qibla_curve.h"
#include "engines/general/style_triangle.h"

namespace merivane {

void ConnectGeneralGenerator(Session& app) {
    app.services.GraficaDiretta = [](const RunContext& run) { GraficaDiretta(run.session()); };
    app.services.TriangoloStiloDiretta = [](const RunContext& run) { TriangoloStiloDiretta(run.session()); };
    app.services.RetteAzimutaliDiretta = [](const RunContext& run) { RetteAzimutaliDiretta(run.session()); };
    app.services.AsrCurve = [](const RunContext& run, GeneralRun& g) { AsrCurve(run.session(), g); };
    app.services.QiblaCurve = [](const RunContext& run, GeneralRun& g) { QiblaCurve(run.session(), g); };
    ConnectLineFamilies(app);
}

}  // namespace merivane
