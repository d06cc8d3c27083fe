/*
 * Binds each intercept-table screen writer to its own report window through the services: Italian
 * to Form9, Babylonian to Form4, temporary to Form3, day lines to Form8, analytic geometry to
 * Form7. Each window's print hook builds a RunContext from the session when its menu is chosen.
 */
#include "reports/connect_intercept_tables.h"

#include "app/run_context.h"
#include "app/session.h"
#include "reports/day_line_tables.h"
#include "reports/hour_system_tables.h"

namespace merivane {

void ConnectInterceptTables(Session& app) {
    Services& s = app.services;
    s.CoordinateItaliche = [&w = app.form9](const RunContext& run) { CoordinateItaliche(run, w); };
    s.CoordinateBabiloniche = [&w = app.form4](const RunContext& run) {
        CoordinateBabiloniche(run, w);
    };
    s.CoordinateTemporarie = [&w = app.form3](const RunContext& run) {
        CoordinateTemporarie(run, w);
    };
    s.CoordinateLineeDiurne = [&w = app.form8](const RunContext& run) {
        CoordinateLineeDiurne(run, w);
    };
    s.TabellaGeometriaAnalitica = [&w = app.form7](const RunContext& run) {
        TabellaGeometriaAnalitica(run, w);
    };
    app.form9.StampaCoordinateItaliche = [&app] { StampaCoordinateItaliche(RunContext(app)); };
    app.form4.StampaCoordinateBabiloniche = [&app] {
        StampaCoordinateBabiloniche(RunContext(app));
    };
    app.form3.StampaCoordinateTemporarie = [&app] { StampaCoordinateTemporarie(RunContext(app)); };
    // Only the day-line printer twin is handed its window.
    app.form8.StampaCoordinateLineeDiurne = [&app] {
        StampaCoordinateLineeDiurne(RunContext(app), app.form8);
    };
    app.form7.StampaGeometriaAnalitica = [&app] { StampaGeometriaAnalitica(RunContext(app)); };
}

}  // namespace merivane
