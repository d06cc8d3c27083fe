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
    // Form1 prints the report it shows; only one never computed computes
    // it from the boxes.
    app.form1.StampaDatiFondamentali = [&app] {
        Form1& form1 = app.form1;
        if (form1.text().empty()) {
            StampaDatiFondamentali(RunContext(app), form1);
        } else {
            PrintShownFundamentalData(app.platform(), TranslatorOf(app), form1, form1.output());
        }
    };
    app.form10.StampaDatiFondamentali = [&app] {
        StampaDatiFondamentali(RunContext(app), app.form1);
    };
    app.form10.StampaDatiQuadranteEquivalente = [&app] {
        StampaDatiQuadranteEquivalente(RunContext(app), app.form10);
    };
}

}  // namespace merivane
