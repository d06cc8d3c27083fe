#include "app/session.h"
#include "reports/connect.h"
#include "reports/hour_lines_inclined.h"
#include "reports/hour_lines_lat_zero.h"
#include "reports/hour_lines_vertical.h"
#include "reports/spherical_trigonometry.h"

namespace merivane {

void ConnectHourLineReports(Session& app) {
    Services& s = app.services;
    s.TabellaOrarieInclinato = TabellaOrarieInclinato;
    s.TabellaOrarieVerticale = TabellaOrarieVerticale;
    s.TabellaOrarieLatZero = TabellaOrarieLatZero;
    s.TabellaTrigonometriaSferica = TabellaTrigonometriaSferica;
    app.form2.StampaOrarieInclinato = [&app] { StampaOrarieInclinato(app); };
    app.form2.StampaOrarieVerticale = [&app] { StampaOrarieVerticale(app); };
    app.form2.StampaOrarieLatZero = [&app] { StampaOrarieLatZero(app); };
    app.form6.StampaTrigonometriaSferica = [&app] { StampaTrigonometriaSferica(app); };
}

}  // namespace merivane
