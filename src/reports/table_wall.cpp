/*
 * Builds the wall a table works from: the analytic model, then its substyle frame only where the
 * model formed, each step under Attempt so that a failure leaves it empty.
 */
#include "reports/table_wall.h"

#include "app/dati_quadrante.h"
#include "runtime/constants.h"
#include "runtime/statement_guard.h"

namespace merivane {

TableWall TableWallOf(const DatiQuadrante& d) {
    TableWall table;
    Attempt([&] {
        const FundamentalAngles angles = FundamentalAnglesOf(d.LatitudineRad, d.DeclinazioneRad);
        table.model = AnalyticWall{angles, d.Ortostilo};
    });
    if (table.model) {
        Attempt([&] { table.frame.emplace(*table.model); });
    }
    table.equatorParallel =
        table.model && ParallelToEquator(d.LatitudineGradi.magnitude(), d.DeclinazioneGradi);
    return table;
}

TableDayLine TableDayLineOf(const TableWall& wall, double declination) {
    TableDayLine line;
    line.declination = declination;
    // No conic where the model is missing or the declination is 0, the equinoctial line.
    if (wall.model && !line.equinoctial()) {
        Attempt([&] { line.conic = ConicOfDeclination(*wall.model, declination * Pi / 180); });
    }
    return line;
}

}  // namespace merivane
