/*
 * Binds the three hour-line screen writers to Form2 and the spherical-trigonometry writer to Form6
 * through the session's services. Each window's print hook builds a fresh RunContext from the
 * session at the moment the menu is chosen.
 */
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
    // Each lambda holds a reference to its window, so the session must outlive the services that
    // store these lambdas.
    s.TabellaOrarieInclinato = [&w = app.form2](const RunContext& run) {
        TabellaOrarieInclinato(run, w);
    };
    s.TabellaOrarieVerticale = [&w = app.form2](const RunContext& run) {
        TabellaOrarieVerticale(run, w);
    };
    s.TabellaOrarieLatZero = [&w = app.form2](const RunContext& run) {
        TabellaOrarieLatZero(run, w);
    };
    s.TabellaTrigonometriaSferica = [&w = app.form6](const RunContext& run) {
        TabellaTrigonometriaSferica(run, w);
    };
    app.form2.StampaOrarieInclinato = [&app] { StampaOrarieInclinato(RunContext(app), app.form2); };
    app.form2.StampaOrarieVerticale = [&app] { StampaOrarieVerticale(RunContext(app), app.form2); };
    app.form2.StampaOrarieLatZero = [&app] { StampaOrarieLatZero(RunContext(app), app.form2); };
    // Unlike the Form2 printer twins, this one is given no window.
    app.form6.StampaTrigonometriaSferica = [&app] { StampaTrigonometriaSferica(RunContext(app)); };
}

}  // namespace merivane
