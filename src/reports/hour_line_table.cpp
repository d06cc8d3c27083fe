#include "reports/hour_line_table.h"

#include <vector>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "reports/report_rows.h"
#include "runtime/statement_guard.h"

namespace merivane {

void WriteHourLineTable(const RunContext& run, ReportOutput& out, const HourLineTableSpec& spec,
                        const TableRange& range, int table) {
    const DatiQuadrante& d = run.dati;
    const double xL = table == 1 ? d.RettaX0 : d.RettaX1;
    const double yL = table == 1 ? d.RettaY0 : d.RettaY1;
    // The sign ShadowLengthsAlong takes on the side +1: -1 puts the day
    // line of +delta first.
    const int s = spec.firstDayLine == FirstDayLine::Summer ? -1 : 1;
    // The first column is the summer's where its day line is the real
    // place's summer: the rows hold that sun at +delta unless the dial is
    // drawn across the equator from its place.
    const bool seFirst = (s * spec.styleSide < 0) == (spec.summerOnDrawing > 0);
    PrintHourLineHeader(run, out, spec.report, table, seFirst);

    const int lengthSign = s * spec.side;
    const int styleSide = spec.styleSide < 0 ? -1 : 1;
    auto centre = [&spec] { return PlanePoint{Need(spec.centreX), Need(spec.centreY)}; };
    ForEachRow(range.tFirst, range.tLast, HourStepDegrees(d.FrazioneOra), [&](double t) {
        const HourLineRow row = spec.row(t);
        auto lengths = [&] {
            const double beta = row.styleAngle();
            return ShadowLengthsAlong(Need(spec.p), beta, spec.delta, lengthSign);
        };
        RowAtInfinity far;
        Attempt([&] { far = row.atInfinity(-lengthSign * spec.delta); });
        std::function<LengthDifferences()> alongStyle;
        if (spec.styleInPlane) {
            alongStyle = [&] {
                return DifferencesAlongTheStyle(d.Ortostilo, far.equinoxAcross, spec.delta,
                                                lengthSign, styleSide);
            };
        }
        const std::vector<PrintItem> cells = DistanceCells(
            lengths, alongStyle, table == 1 ? spec.firstTableDifferences : Differences::Signed,
            seFirst ? FirstDistance::Summer : FirstDistance::Winter,
            table == 1 ? RunValue(spec.sunDeclination) : RunValue(), far);
        const HourLineCrossings crossings = spec.throughShadows
                                                ? ThroughShadows(far.line, d.Ortostilo)
                                                : ThroughCentre(centre, row.slope);
        out.Print(CentreHourRow(run, t, xL, yL, IsMeridianHourAngle(spec.meridianOffset + t),
                                crossings, cells, far.line));
    });
}

}  // namespace merivane
