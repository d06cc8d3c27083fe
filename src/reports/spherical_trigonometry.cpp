#include "reports/spherical_trigonometry.h"

#include <cmath>
#include <optional>

#include "app/dati_quadrante.h"
#include "app/leggi_dati.h"
#include "app/run_context.h"
#include "app/unit_factor.h"
#include "geometry/shadow_point.h"
#include "geometry/sun_geometry.h"
#include "reports/mirror_notice_line.h"
#include "reports/report_output.h"
#include "reports/report_pair.h"
#include "reports/report_rows.h"
#include "reports/run_value.h"
#include "reports/table_heading.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"

namespace merivane {

namespace {

using print::Number;
using print::Zone;

const std::vector<std::string> kScreenHeading = {
    " Trigonometria sferica - Trigonometrie spherique - Spherical trigonometry",
    "",
    DayLinePairsHeading("linea diurna invernale", "linea diurna estiva"),
    DayLinePairsHeading("arc diurne d'hiver", "arc diurne d'été"),
    DayLinePairsHeading("winter daylight arc", "summer daylight arc"),
    "",
    HourAndPairsHeading("ora", "A.0.", "ascissa", "ordinata", "ascissa", "ordinata"),
    HourAndPairsHeading("heure", "A.H.", "abscisse", "ordonnée", "ascissa", "ordinata"),
    HourAndPairsHeading("hour", "H.A.", "abscissa", "ordinate", "abscissa", "ordinate"),
};
const std::vector<std::string> kPaperHeading = {
    " Trigonometria sferica ",
    DayLinePairsHeading("linea diurna invernale", "linea diurna estiva"),
    HourAndPairsHeading("ora", "A.0.", "ascissa", "ordinata", "ascissa", "ordinata"),
};

struct TableRun {
    ShadowPlane plane;
    double zoneOffset = 0;         // degrees from the zone meridian, 0 in local time
    double tFirst = 0, tLast = 0;  // hour angles, degrees, afternoon positive
};

// The cell of one coordinate: four decimals, "inf" where the rays run along
// the plane (the shadow lies at infinity), empty where it has no point.
PrintItem Coordinate(const std::optional<PlanePoint>& point, double PlanePoint::*axis) {
    return point ? PrintItem(FormatOrInf((*point).*axis, "0.0000")) : PrintItem(std::string());
}

// The rows of one block: the real place's winter and summer points of the
// declination delta (degrees) at every hour. The drawing holds the real
// summer's sun at +delta unless it is drawn across the equator from its
// place.
void WriteBlock(const RunContext& run, ReportOutput& out, const TableRun& tableRun, double delta) {
    const int summer = run.sky().summerOnDrawing();
    const DatiQuadrante& d = run.dati;
    ForEachRow(tableRun.tFirst, tableRun.tLast, HourStepDegrees(d.FrazioneOra), [&](double t) {
        const double H = (t - tableRun.zoneOffset) * Pi / 180;
        auto shadow = [&](double declination) {
            const double delta = declination * Pi / 180;
            std::optional<PlanePoint> point;
            if (RaysAlongPlane(tableRun.plane, delta, H)) {
                point = PlanePoint{kAtInfinity, kAtInfinity};
            } else {
                Attempt([&] { point = ShadowOfTip(tableRun.plane, delta, H).point; });
            }
            return point;
        };
        const std::optional<PlanePoint> winterPoint = shadow(-summer * delta);
        const std::optional<PlanePoint> summerPoint = shadow(summer * delta);
        out.Print(
            {Format(12 + t / 15, "00.00"), Zone, Format(t - tableRun.zoneOffset, "00.00"), Zone});
        out.Print({Coordinate(winterPoint, &PlanePoint::X), Zone,
                   Coordinate(winterPoint, &PlanePoint::Y), Zone,
                   Coordinate(summerPoint, &PlanePoint::X), Zone,
                   Coordinate(summerPoint, &PlanePoint::Y), Zone, "delta = ", Number(delta)});
    });
}

void WriteSphericalTrigonometry(const RunContext& run, ReportOutput& out) {
    DatiQuadrante& d = run.dati;
    TableRun tableRun;
    Attempt([&] { tableRun.tLast = 180 - 15 * ReportHour(run.in().firstHour.value()); });
    Attempt([&] { tableRun.tFirst = 180 - 15 * ReportHour(run.in().lastHour.value()); });
    d.OraVeraFuso = run.in().zoneTime.ticked() ? 1 : 0;
    LeggiDati(run);
    SetUnitFactor(run);
    tableRun.zoneOffset = d.OraVeraFuso * d.LongitudineFuso;
    // A level plane has no declination of its own, as in the drawing (the
    // wall a level plane was turned into has its own).
    if (std::fabs(d.InclinazioneGradi) == 90) {
        d.DeclinazioneRad = 0;
    }
    // A wall typed vertical is exactly vertical: a sun in its plane casts
    // its shadow at infinity, not far off.
    tableRun.plane =
        d.InclinazioneRad == 0
            ? VerticalWall(d.LatitudineRad, d.DeclinazioneRad, d.Ortostilo)
            : InclinedPlane(d.LatitudineRad, d.DeclinazioneRad, d.InclinazioneRad, d.Ortostilo);

    for (const std::string& line : out.toPrinter() ? kPaperHeading : kScreenHeading) {
        out.Print({line});
    }
    PrintMirrorNotice(run, out);
    if (!out.toPrinter()) {
        out.Print();  // the screen's heading stands a line above the rows
    }
    WriteBlock(run, out, tableRun, kSolsticeDeclination);
    for (const double delta : {20.0, 11.5, 0.0}) {
        out.Print();
        WriteBlock(run, out, tableRun, delta);
    }
    RunValue chosen;
    Compute(chosen, [&] { return run.in().sunDeclination.value(); });
    out.Print();
    if (chosen) {
        WriteBlock(run, out, tableRun, *chosen);
    }
}

// The table goes on paper in black, touching no window.
TwinPolicy OnPaper() {
    return TwinPolicy{nullptr, TwinPolicy::Colours::Black};
}

}  // namespace

void TabellaTrigonometriaSferica(const RunContext& run, ReportSink& window) {
    RunScreenWriter(run, window, OnPaper(), [](const RunContext& r, ReportOutput& out) {
        WriteSphericalTrigonometry(r, out);
        r.deselect(ReportChoice::Intercepts);
    });
}

void StampaTrigonometriaSferica(const RunContext& run) {
    RunPrinterTwin(run, OnPaper(), WriteSphericalTrigonometry);
}

}  // namespace merivane
