// The analytic-geometry table: hour by hour, the two points where the hour
// line of a vertical wall cuts the conic of a declination (its winter and
// summer day lines), each found as the roots of the line's quadratic on the
// conic, for the declination of txtDelta, 20, 11.5 and 0 degrees.

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "app/dati_quadrante.h"
#include "app/leggi_dati.h"
#include "app/run_context.h"
#include "engines/analytic/analytic_wall.h"
#include "engines/analytic/day_line_conic.h"
#include "engines/analytic/hour_line.h"
#include "geometry/numerics.h"
#include "geometry/shadow_point.h"
#include "reports/day_line_tables.h"
#include "reports/mirror_notice_line.h"
#include "reports/report_output.h"
#include "reports/report_pair.h"
#include "reports/report_rows.h"
#include "reports/table_heading.h"
#include "reports/table_wall.h"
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
using print::Zone;

struct AnalyticRun {
    TableWall wall;
    double latitude = 0;         // radians
    double wallDeclination = 0;  // radians
    // The hour of the substyle as the table counts it, the zone term
    // included (radians); none where it cannot be formed.
    std::optional<double> substyleHour;
    // The blocks of rows: txtDelta, 20, 11.5 and the equinoctial line.
    std::array<TableDayLine, 4> blocks;
    double zoneDegrees = 0;  // subtracted from the printed hour angle
    // The sign of the declination at which the wall holds the real place's
    // summer sun (RealSky::summerOnDrawing).
    int summerOnDrawing = 1;
};

// The substyle's hour with the zone term Z (radians). Below 90 degrees of
// wall declination it is the arcsine of u = sin D cos i / cos SH; from 90 on
// that arcsine gives another line, and the hour is arctan(tan D / sin phi).
double SubstyleHourOf(const DatiQuadrante& d, const FundamentalAngles& angles, double Z) {
    if (d.LatitudineGradi.onEquator()) {
        // The side the wall declines to: a quarter turn that way.
        const int side = d.DeclinazioneGradi == 0 ? 1 : Sgn(d.DeclinazioneRad);
        return side * HalfPi + Z;
    }
    if (std::fabs(d.DeclinazioneGradi) >= 90) {
        return std::atan(Div(std::tan(d.DeclinazioneRad), std::sin(d.LatitudineRad))) + Z;
    }
    const double u = Div(std::sin(d.DeclinazioneRad) * std::cos(d.InclinazioneRad),
                         std::cos(angles.styleHeight));
    return ArcSin(u) + Z;
}

AnalyticRun RunOf(DatiQuadrante& d) {
    AnalyticRun run;
    run.wall = TableWallOf(d);
    run.latitude = d.LatitudineRad;
    run.wallDeclination = d.DeclinazioneRad;
    run.zoneDegrees = d.OraVeraFuso * (d.LongitudineDigitata + 15);
    if (run.wall.model) {
        Attempt([&] {
            run.substyleHour =
                SubstyleHourOf(d, run.wall.model->angles, run.zoneDegrees * Pi / 180);
        });
    }
    const std::array<double, 4> declinations{d.DeclinazioneSole, 20, 11.5, 0};
    for (std::size_t k = 0; k < run.blocks.size(); ++k) {
        run.blocks[k] = TableDayLineOf(run.wall, declinations[k]);
    }
    return run;
}

// The points of one row, as the quadratic gives them the root with +sqrt
// first; the second pair empty where the line meets the conic once.
struct RowPoints {
    std::optional<PlanePoint> first, second;
};

// How far a point of the wall lies off the ray of a sun through the tip: the
// sine of the angle between the line from the tip to the point and the
// sun's rays (0 where the point is that sun's shadow, cast or projected
// from behind the wall).
double OffTheRay(const ShadowPlane& wall, PlanePoint p, double declination, double hourAngle) {
    const TipRay ray = RayOfSun(wall, declination, hourAngle);
    const double a = wall.style;
    const double cx = p.Y * -ray.across - -a * ray.y;
    const double cy = -a * ray.x - p.X * -ray.across;
    const double cz = p.X * ray.y - p.Y * ray.x;
    return std::sqrt(cx * cx + cy * cy + cz * cz) /
           (std::hypot(p.X, p.Y, a) * std::hypot(ray.x, ray.y, ray.across));
}

// A row's two points put under the real place's seasons of the heading:
// winter first. The quadratic's order (the root with +sqrt first) follows no
// season: it swaps them on the hours whose suns stand behind the wall or
// below the horizon, and on a wall drawn across the equator from its place
// it follows the drawing's seasons. Here each root goes under the season of
// the real sun whose rays it lies along. The hour line of hour angle `hourAngle`
// (radians) holds the shadows of both suns of that hour, at -d and +d on
// the drawing, each cast or projected through the tip from behind the wall.
void PutInSeasonOrder(const AnalyticRun& run, const TableDayLine& block, double hourAngle,
                      RowPoints& points) {
    if (!points.first || !points.second) {
        return;
    }
    const ShadowPlane wall = VerticalWall(run.latitude, run.wallDeclination, run.wall.model->style);
    // The drawing's declination of the real winter sun, radians.
    const double winter = -run.summerOnDrawing * std::fabs(block.declination) * Pi / 180;
    const PlanePoint first = *points.first, second = *points.second;
    const bool summerFirst =
        OffTheRay(wall, first, -winter, hourAngle) + OffTheRay(wall, second, winter, hourAngle) <
        OffTheRay(wall, first, winter, hourAngle) + OffTheRay(wall, second, -winter, hourAngle);
    if (summerFirst) {
        std::swap(points.first, points.second);
    }
}

// Whether the hour line meets the day lines of +-declination (degrees) at
// infinity: the suns of both stand in the wall's plane at that hour angle
// (radians). So does the equinoctial line's point of an hour line parallel
// to it, and every point of the noon line of a wall facing due east or west.
bool PointsAtInfinity(const AnalyticRun& run, double declination, double hourAngle) {
    const ShadowPlane wall = VerticalWall(run.latitude, run.wallDeclination, run.wall.model->style);
    const double d = declination * Pi / 180;
    return RayOfSun(wall, -d, hourAngle).alongPlane() && RayOfSun(wall, d, hourAngle).alongPlane();
}

// A row's hour angle AO (degrees) in radians, as its hour line takes it: a
// whole number of half turns is none, midnight's hours lying on the noon line
// itself.
double RowHourAngle(double AO) {
    return std::remainder(AO, 180) == 0 ? 0.0 : AO * Pi / 180;
}

// The angle T of a row's hour line, counted from the substyle's hour
// (radians): the row's hour angle plus the substyle's hour, both radians. The
// line enters only through the tangent of T, and a half turn of the rounded
// pi lies 4.1e-10 rad off the tangent's period, which moves a point far out
// beside the style by 1e-5 of its distance: so no half turn is taken off T,
// and its tangent is that of the row's own hour to the last digit. A T within
// a residue of a whole number of quarter turns (the substyle; six o'clock on
// a wall facing due south, parallel to the equinoctial line) is folded by the
// rounded pi's half turns into (-pi/2, pi/2], so that every hour on that line
// gives the one tangent, exactly 0 or the one large value at pi/2.
double HourLineAngleFromSubstyle(double rowHourAngle, double substyleHour) {
    const double angle = rowHourAngle + substyleHour;
    double folded = std::remainder(angle, Pi);
    if (folded <= -HalfPi) {
        folded += Pi;
    }
    const bool quarterTurns = IsResidue(folded, 1) || IsResidue(std::fabs(folded) - HalfPi, 1);
    return quarterTurns ? folded : angle;
}

// The hour line of angle T (from the substyle's hour, counted the other way
// from the engine's) cut with the block's conic.
//
// In the substyle frame the line is w = k - m s (the engine's line of -T)
// and the conic L s^2 + Q s + P + R w^2 = 0. Where |m| <= 1 the table solves
// the quadratic in s, qa = L + R m^2, qb = Q - 2 R k m, qc = P + R k^2, and
// prints the root (-qb + sqrt) / (2 qa) first. A steeper line (towards the
// direction of the equinoctial line, where m grows without bound) is
// written s = s6 - w / m instead, s6 = k / m being where it crosses the
// substyle, and solved in w, which keeps its digits; its roots are put in
// the same order, by their s.
RowPoints PointsOnConic(const AnalyticRun& run, const TableDayLine& block, double T) {
    RowPoints points;
    const HourLine line = HourLineOf(*run.wall.model, -T);
    DayConic c;  // the equinoctial line: s^2 = 0, s = 0 twice
    if (!block.equinoctial()) {
        c = *block.conic;
    }
    const double L = c.L, P = c.P, Q = c.Q, R = c.R;
    const double qa = SquareCoefficient(c, 1, -line.m);
    std::array<std::optional<SubstylePoint>, 2> found;
    if (std::fabs(line.m) <= 1) {
        const double qb = block.equinoctial() ? 0 : Q - 2 * R * line.k * line.m;
        const double qc = block.equinoctial() ? 0 : P + R * (line.k * line.k);
        const Roots roots = SolveQuadratic(qa, qb, qc, RootOrder::PlusRootFirst);
        for (int i = 0; i < roots.count; ++i) {
            found[i] = SubstylePoint{roots.value[i], line.k - line.m * roots.value[i]};
        }
    } else {
        const double p = 1 / line.m, s6 = line.k / line.m;
        const Roots roots =
            block.equinoctial()
                ? Roots{1, {s6 / p, 0}, 0}
                : SolveQuadratic(SquareCoefficient(c, -p, 1), -p * (2 * L * s6 + Q),
                                 L * (s6 * s6) + Q * s6 + P, RootOrder::PlusRootFirst);
        for (int i = 0; i < roots.count; ++i) {
            found[i] = SubstylePoint{s6 - p * roots.value[i], roots.value[i]};
        }
        if (block.equinoctial()) {
            found[1] = found[0];
        } else if (roots.count == 2 && (found[1]->s - found[0]->s) * qa > 0) {
            std::swap(found[0], found[1]);  // the larger s first where qa > 0
        }
    }
    if (found[0]) {
        points.first = run.wall.frame->toWall(*found[0]);
    }
    if (found[1]) {
        points.second = run.wall.frame->toWall(*found[1]);
    }
    return points;
}

// The tip's shadows at -d and at +d on the wall at the equator facing due
// south or north, at the hour angle (radians).
RowPoints ShadowsOnEquatorWall(const AnalyticRun& run, const TableDayLine& block,
                               double hourAngle) {
    const ShadowPlane wall = VerticalWall(0, run.wallDeclination, run.wall.model->style);
    const double d = block.declination * Pi / 180;
    RowPoints points;
    Attempt([&] { points.first = ShadowOfTip(wall, -d, hourAngle).point; });
    Attempt([&] { points.second = ShadowOfTip(wall, d, hourAngle).point; });
    return points;
}

void PrintBlock(ReportOutput& out, const AnalyticRun& run, const TableDayLine& block,
                double firstAO, double lastAO, double stepAO, double longitude, int zoneTime) {
    const bool computable =
        run.wall.model && (run.wall.equatorParallel || (run.wall.frame && run.substyleHour &&
                                                        (block.equinoctial() || block.conic)));
    if (!computable) {
        return;
    }
    ForEachRow(firstAO, lastAO, stepAO, [&](double AO) {
        const double hourAngle = -AO - zoneTime * (longitude + 15);  // degrees
        const double sunHourAngle = FoldAngleDegrees(hourAngle) * Pi / 180;
        const bool atInfinity = PointsAtInfinity(run, block.declination, sunHourAngle);
        RowPoints points;
        Attempt([&] {
            points =
                run.wall.equatorParallel
                    ? ShadowsOnEquatorWall(run, block, sunHourAngle)
                    : PointsOnConic(run, block,
                                    HourLineAngleFromSubstyle(RowHourAngle(AO), *run.substyleHour));
        });
        PutInSeasonOrder(run, block, sunHourAngle, points);
        if (!points.first && !atInfinity) {
            return;  // the hour line misses these day lines
        }
        PrintStatement(out, [&] {
            auto cell = [&](const std::optional<PlanePoint>& p, double PlanePoint::*coordinate) {
                if (atInfinity) {
                    return PrintItem(kInfinityText);
                }
                return p ? PrintItem(Number(Cut(Checked((*p).*coordinate), 4, PointScale(*p))))
                         : PrintItem(std::string());
            };
            return Items{Format(12 - AO / 15, "00.00"),
                         Zone,
                         Format(hourAngle, "00.0000"),
                         Zone,
                         cell(points.first, &PlanePoint::X),
                         Zone,
                         cell(points.first, &PlanePoint::Y),
                         Zone,
                         cell(points.second, &PlanePoint::X),
                         Zone,
                         cell(points.second, &PlanePoint::Y),
                         Zone,
                         "delta = ",
                         Semicolon,
                         Number(block.declination)};
        });
    });
}

void WriteHeading(ReportOutput& out) {
    PrintStatement(out, [] { return Items{" Geometria Analitica "}; });
    PrintStatement(out, [] {
        return Items{DayLinePairsHeading("linea diurna invernale", "linea diurna estiva")};
    });
    PrintStatement(out, [] {
        return Items{
            HourAndPairsHeading("ora", "A.0.", "ascissa", "ordinata", "ascissa", "ordinata")};
    });
}

void WriteAnalyticGeometryTable(const RunContext& run, ReportOutput& out) {
    DatiQuadrante& d = run.dati;
    LeggiDati(run);
    double firstHour = 0, lastHour = 0;
    Attempt([&] { firstHour = ReportHour(run.in().firstHour.value()); });
    Attempt([&] { lastHour = ReportHour(run.in().lastHour.value()); });
    // The rows run from the last hour down to the first: AO = 180 - 15 h.
    const double firstAO = 180 - 15 * lastHour, lastAO = 180 - 15 * firstHour;  // degrees
    AnalyticRun analyticRun = RunOf(d);
    analyticRun.summerOnDrawing = run.sky().summerOnDrawing();
    WriteHeading(out);
    PrintMirrorNotice(run, out);
    Attempt([&] {
        d.Longitudine = run.in().longitude.value();
        d.LongitudineFuso = d.Longitudine + 15;
    });

    const std::optional<double> parts = PartsOfHour(d.FrazioneOra);
    for (std::size_t k = 0; k < analyticRun.blocks.size(); ++k) {
        if (k > 0) {
            out.Print();
        }
        if (parts) {
            PrintBlock(out, analyticRun, analyticRun.blocks[k], firstAO, lastAO, 15 / *parts,
                       d.Longitudine, d.OraVeraFuso);
        }
    }
    run.deselect(ReportChoice::Intercepts);
}

// The table goes on paper in black, touching no window.
TwinPolicy OnPaper() {
    return TwinPolicy{};
}

}  // namespace

void TabellaGeometriaAnalitica(const RunContext& run, ReportSink& window) {
    RunScreenWriter(run, window, OnPaper(), WriteAnalyticGeometryTable);
}

void StampaGeometriaAnalitica(const RunContext& run) {
    RunPrinterTwin(run, OnPaper(), WriteAnalyticGeometryTable);
}

}  // namespace merivane
