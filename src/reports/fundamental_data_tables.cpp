// The second half of the fundamental-data report: where the day lines of a
// vertical wall cut its horizon and the line x = 0, and the equinoctial
// coordinates of the hours.

#include <cmath>

#include "app/dati_quadrante.h"
#include "app/run_context.h"
#include "engines/analytic/analytic_wall.h"
#include "engines/analytic/day_line_conic.h"
#include "geometry/plane_geometry.h"
#include "geometry/shadow_point.h"
#include "geometry/sun_geometry.h"
#include "reports/fundamental_data_run.h"
#include "reports/report_output.h"
#include "reports/report_rows.h"
#include "reports/table_heading.h"
#include "runtime/angle_helpers.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"
#include "runtime/sign.h"

namespace merivane {

namespace {

using print::Number;
using print::Semicolon;
using print::Spc;
using print::Zone;

// The cuts of the day lines +-delta (degrees) with the horizon (unless
// horizonCut is false) and with x = 0, as the report's lines; a cut that
// meets the day lines nowhere prints no line, one that meets them once (the
// other crossing at infinity) prints that one point. On a wall at the
// equator facing south or north the day lines are circles about the foot.
// `chosen` picks the labels and spacing of the chosen day line's pair of
// lines.
void PrintDayLineCuts(const RunContext& run, ReportOutput& out,
                      const FundamentalRun& fundamentalRun, const AnalyticWall& wall, double delta,
                      bool chosen, bool horizonCut) {
    auto T = [&run](const char* italian) { return run.T(italian); };
    const double K = KOfDeclination(delta * Pi / 180);
    const bool circles =
        fundamentalRun.equator && ParallelToEquator(0, run.dati.DeclinazioneDecimale);
    const SubstyleFrame frame(wall);
    const DayConic conic = ConicOfK(wall, K);
    if (horizonCut) {
        const Roots x = circles
                            ? EquatorCrossings(K, Need(fundamentalRun.D), Need(fundamentalRun.a),
                                               Need(fundamentalRun.horizon))
                            : AbscissaeAt(frame, conic, Need(fundamentalRun.horizon));
        if (x.count >= 1) {
            const std::string x1 = RootText(x, 0, "0.000000");
            const std::string x2 = RootText(x, 1, "0.000000");
            if (chosen) {
                out.Print({T("Ascisse delle intersezioni della linea diurna a scelta con "
                             "l'orizzonte "),
                           Semicolon, Spc(2), Semicolon, x1, Semicolon, Spc(2), Zone, x2});
            } else {
                out.Print({T("Ascisse delle intersezioni dei solstizi con l'orizzonte "), Semicolon,
                           Spc(2), Zone, x1, Semicolon, Spc(2), Zone, x2});
            }
        }
    }
    const Roots y = circles ? EquatorCrossings(K, Need(fundamentalRun.D), Need(fundamentalRun.a), 0)
                            : OrdinatesAt(frame, conic, 0, RootOrder::PlusRootFirst);
    if (y.count >= 1) {
        const char* label =
            chosen ? "Ordinate delle intersezioni della linea diurna a scelta con la retta x = 0 "
                   : "Ordinate delle intersezioni dei solstizi con la retta x = 0 ";
        out.Print({T(label), Zone, RootText(y, 0, "0.00000"), Zone, RootText(y, 1, "0.00000")});
    }
}

// Only for a vertical wall: the solstice lines, then the day line of
// txtDelta, cut with the horizon and with x = 0.
void WriteWallCuts(const RunContext& run, ReportOutput& out, const FundamentalRun& fundamentalRun) {
    RunValue chosenDelta;  // degrees
    Compute(chosenDelta, [&] { return run.in().sunDeclination.value(); });

    AnalyticWall wall;
    const bool framed = Attempt([&] {
        // On the equator the wall's own angles, not those of 1e-7 off it.
        wall = AnalyticWall{
            FundamentalAnglesOf(fundamentalRun.planeLatitude(), Need(fundamentalRun.D)),
            Need(fundamentalRun.a)};
        // A style whose equinoctial line lies out of range frames nothing.
        EquinoctialOffset(wall);
    });
    if (!framed) {
        return;
    }
    // A level plane's wall has its horizon at infinity.
    const bool horizonCut = !run.sky().levelPlaneWall;
    // A day line that cannot be formed (declination 0, a parabola) prints
    // neither of its lines.
    Attempt([&] {
        PrintDayLineCuts(run, out, fundamentalRun, wall, kSolsticeDeclination, false, horizonCut);
    });
    Attempt([&] {
        PrintDayLineCuts(run, out, fundamentalRun, wall, Need(chosenDelta), true, horizonCut);
    });
}

// For every plane: the abscissa of each hour's point on the equinoctial
// line, from P, where it meets the substyle.
void WriteEquinoctialHours(const RunContext& run, ReportOutput& out,
                           const FundamentalRun& fundamentalRun) {
    DatiQuadrante& d = run.dati;
    auto T = [&run](const char* italian) { return run.T(italian); };

    d.OraVeraFuso = run.in().zoneTime.ticked() ? 1 : 0;
    RunValue zoneOffset;  // degrees from the zone meridian 15 east, 0 without zone time
    RunValue correction;  // the same in radians
    if (Attempt([&] { d.Longitudine = run.in().longitude.value(); })) {
        d.LongitudineFuso = d.Longitudine + 15;
        correction = d.LongitudineFuso * Pi / 180 * d.OraVeraFuso;
        zoneOffset = d.LongitudineFuso * d.OraVeraFuso;
    }
    // The distance from the tip of the orthostyle to P.
    RunValue R;
    Compute(R, [&] {
        const double e = ArcSin(StyleHeightSine(Need(fundamentalRun.phi), Need(fundamentalRun.D),
                                                Need(fundamentalRun.i)));
        return Div(Need(fundamentalRun.a), std::cos(e));
    });
    RunValue fraction;
    if (Compute(fraction, [&] { return run.in().hourFraction.value(); })) {
        d.FrazioneOra = *fraction;
    }

    out.Print();
    PrintStatement(out, [&] {
        return Items{T("Coo equinoziali delle ore. L'origine è P, incontro equinoziale-sustilare")};
    });
    PrintStatement(out, [&] {
        // The hour angle, the hour and the abscissa each over its column.
        return Items{T(ZoneHeading({{0, "AO"}, {1, "ora"}, {2, "Ascissa eq"}}).c_str())};
    });
    if (!fraction) {
        return;
    }
    // The plane as typed: at the equator latitude 0 itself, not the stand-in.
    auto typedPlane = [&] {
        return InclinedPlane(fundamentalRun.planeLatitude(), Need(fundamentalRun.D),
                             Need(fundamentalRun.i), Need(fundamentalRun.a));
    };
    ForEachRow(-90, 90, HourStepDegrees(*fraction), [&](double AO) {
        PrintStatement(out, [&] {
            // The hour line runs parallel to the equinoctial line where the
            // equinox sun of its hour stands in the plane.
            const double hourAngle = AO * Pi / 180 - Need(correction);
            const double x = RaysAlongPlane(typedPlane(), 0, hourAngle)
                                 ? kAtInfinity
                                 : Checked(Need(R) * std::tan(AO * Pi / 180 - fundamentalRun.tau() -
                                                              Need(correction)));
            return Items{Number(AO - Need(zoneOffset)), Zone, Number(AO / 15 + 12), Zone,
                         FormatOrInf(x, "0.000")};
        });
    });
}

}  // namespace

void WriteDayLineCutsAndHourTable(const RunContext& run, ReportOutput& out,
                                  const FundamentalRun& fundamentalRun) {
    out.ForeColor(9);
    if (fundamentalRun.i == 0.0) {
        WriteWallCuts(run, out, fundamentalRun);
    }
    WriteEquinoctialHours(run, out, fundamentalRun);
    PrintStatement(out, [&] { return Items{kMakerLine}; });
}

}  // namespace merivane
