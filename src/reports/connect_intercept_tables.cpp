#include "reports/connect_intercept_tables.h"

#include "app/session.h"
#include "reports/day_line_tables.h"
#include "reports/hour_system_tables.h"

namespace merivane {

void ConnectInterceptTables(Session& app) {
    Services& s = app.services;
    s.CoordinateItaliche = CoordinateItaliche;
    s.CoordinateBabiloniche = CoordinateBabiloniche;
    s.CoordinateTemporarie = CoordinateTemporarie;
    s.CoordinateLineeDiurne = CoordinateLineeDiurne;
    s.TabellaGeometriaAnalitica = TabellaGeometriaAnalitica;
    app.form9.StampaCoordinateItaliche = [&app] { StampaCoordinateItaliche(app); };
    app.form4.StampaCoordinateBabiloniche = [&app] { StampaCoordinateBabiloniche(app); };
    app.form3.StampaCoordinateTemporarie = [&app] { StampaCoordinateTemporarie(app); };
    app.form8.StampaCoordinateLineeDiurne = [&app] { StampaCoordinateLineeDiurne(app); };
    app.form7.StampaGeometriaAnalitica = [&app] { StampaGeometriaAnalitica(app); };
}

}  // namespace merivane
