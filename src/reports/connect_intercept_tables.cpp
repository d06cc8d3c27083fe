#include "reports/connect_intercept_tables.h"

#include "app/run_context.h"
#include "app/session.h"
#include "reports/day_line_tables.h"
#include "reports/hour_system_tables.h"

namespace merivane {

void ConnectInterceptTables(Session& app) {
    Services& s = app.services;
    s.CoordinateItaliche = [](const RunContext& run) { CoordinateItaliche(run.session()); };
    s.CoordinateBabiloniche = [](const RunContext& run) { CoordinateBabiloniche(run.session()); };
    s.CoordinateTemporarie = [](const RunContext& run) { CoordinateTemporarie(run.session()); };
    s.CoordinateLineeDiurne = [](const RunContext& run) { CoordinateLineeDiurne(run.session()); };
    s.TabellaGeometriaAnalitica = [](const RunContext& run) { TabellaGeometriaAnalitica(run.session()); };
    app.form9.StampaCoordinateItaliche = [&app] { StampaCoordinateItaliche(app); };
    app.form4.StampaCoordinateBabiloniche = [&app] { StampaCoordinateBabiloniche(app); };
    app.form3.StampaCoordinateTemporarie = [&app] { StampaCoordinateTemporarie(app); };
    app.form8.StampaCoordinateLineeDiurne = [&app] { StampaCoordinateLineeDiurne(app); };
    app.form7.StampaGeometriaAnalitica = [&app] { StampaGeometriaAnalitica(app); };
}

}  // namespace merivane
