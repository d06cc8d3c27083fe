#include "app/run_context.h"
#include "app/session.h"
#include "reports/connect.h"
#include "reports/hour_lines_inclined.h"
#include "reports/hour_lines_lat_zero.h"
#include "reports/hour_lines_vertical.h"
#include "reports/spherical_trigonometry.h"

namespace merivane {

void ConnectHourLineReports(Session& app) {
    Services& s = app.services;
    s.TabellaOrarieInclinato = [](const RunContext& run) { TabellaOrarieInclinato(run.session()); };
    s.TabellaOrarieVerticale = [](const RunContext& run) { TabellaOrarieVerticale(run.session()); };
    s.TabellaOrarieLatZero = [](const RunContext& run) { TabellaOrarieLatZero(run.session()); };
    s.TabellaTrigonometriaSferica = [](const RunContext& run) { TabellaTrigonometriaSferica(run.session()); };
    app.form2.StampaOrarieInclinato = [&app] { StampaOrarieInclinato(app); };
    app.form2.StampaOrarieVerticale = [&app] { StampaOrarieVerticale(app); };
    app.form2.StampaOrarieLatZero = [&app] { StampaOrarieLatZero(app); };
    app.form6.StampaTrigonometriaSferica = [&app] { StampaTrigonometriaSferica(app); };
}

}  // namespace merivane
