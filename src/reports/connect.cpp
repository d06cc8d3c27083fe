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
    s.DatiFondamentali = [&w = app.form1](const RunContext& run) { DatiFondamentali(run, w); };
    s.DatiQuadranteEquivalente = [&w = app.form10](const RunContext& run) {
        DatiQuadranteEquivalente(run, w);
    };
    app.form1.StampaDatiFondamentali = [&app] {
        StampaDatiFondamentali(RunContext(app), app.form1);
    };
    // Form10's menu prints the fundamental data as Form1's own menu does:
    // what Form1 shows, computed from the boxes only while it shows nothing.
    app.form10.StampaDatiFondamentali = [&app] { app.form1.menuFond_Click(); };
    app.form10.StampaDatiQuadranteEquivalente = [&app] {
        StampaDatiQuadranteEquivalente(RunContext(app), app.form10);
    };
}

}  // namespace merivane
