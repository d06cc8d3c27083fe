#include "reports/connect.h"

#include "app/run_context.h"
#include "app/session.h"
#include "reports/equivalent_dial_report.h"
#include "reports/equivalent_transform.h"
#include "reports/fundamental_data.h"

namespace merivane {

void ConnectDialDataReports(Session& app) {
    Services& s = app.services;
    s.TrasformaVerticaleEquivalente = TrasformaVerticaleEquivalente;
    s.DatiFondamentali = [](const RunContext& run) { DatiFondamentali(run.session()); };
    s.DatiQuadranteEquivalente = [](const RunContext& run) { DatiQuadranteEquivalente(run.session()); };
    app.form1.StampaDatiFondamentali = [&app] { StampaDatiFondamentali(app); };
    app.form10.StampaDatiFondamentali = [&app] { StampaDatiFondamentali(app); };
    app.form10.StampaDatiQuadranteEquivalente = [&app] { StampaDatiQuadranteEquivalente(app); };
}

}  // namespace merivane
