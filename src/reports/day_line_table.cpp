// The day-line table: at abscissae 5 cm apart, the ordinates where the
// vertical through the abscissa meets the day lines of four declinations,
// each pair the two roots of a quadratic in y on the wall's conic of +-d.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/dati_quadrante.h"
#include "app/leggi_dati.h"
#include "app/run_context.h"
#include "app/unit_factor.h"
#include "engines/analytic/analytic_wall.h"
#include "engines/analytic/day_line_conic.h"
#include "geometry/sun_geometry.h"
#include "reports/day_line_tables.h"
#include "reports/mirror_notice_line.h"
#include "reports/report_output.h"
#include "reports/report_pair.h"
#include "reports/report_rows.h"
#include "reports/table_heading.h"
#include "reports/table_wall.h"
#include "runtime/checked_math.h"
#include "runtime/constants.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"

namespace merivane {

namespace {

using print::Number;
using print::Zone;

// The farthest abscissa a row can take, metres: the largest sheet side.
constexpr double kWidestAbscissa = 15;

// The declinations of the first three day lines, degrees; the fourth is
// typed in txtDelta.
constexpr std::array<double, 3> kFixedDeclinations{kSolsticeDeclination, 20, 11.5};

struct DayLineRun {
    TableWall wall;
    std::array<TableDayLine, 4> lines;
};

// The two ordinate cells of one day line at abscissa x: none, the first, or
// both.
struct OrdinateCells {
    std::optional<double> first, second;
};

// The quadratic in y of the vertical through x on the conic, in its
// expanded form. Where the vertical runs along an asymptote qa is 0 and so
// is qb, but for the residues of its terms: both crossings lie at infinity.
struct Quadratic {
    double qa, qb, qc;
};
Quadratic QuadraticAt(const SubstyleFrame& frame, const DayConic& k, double x) {
    const double s = frame.sinSD(), c = frame.cosSD(), c0 = frame.c0();
    Quadratic q{SquareCoefficient(k, c, s),
                k.L * (2 * c0 * c - 2 * x * s * c) + 2 * k.R * x * s * c + k.Q * c,
                k.L * (c0 * c0 + x * x * (s * s) - 2 * c0 * x * s) + k.R * ((x * c) * (x * c)) +
                    k.Q * c0 - k.Q * x * s + k.P};
    const double qbSize = std::max({std::fabs(k.L * 2 * c0 * c), std::fabs(k.L * 2 * x * s * c),
                                    std::fabs(2 * k.R * x * s * c), std::fabs(k.Q * c)});
    if (q.qa == 0 && IsResidue(q.qb, qbSize)) {
        q.qb = 0;
    }
    return q;
}

OrdinateCells CellsAt(const DatiQuadrante& d, const DayLineRun& run, const TableDayLine& line,
                      double x) {
    OrdinateCells cells;
    if (run.wall.equatorParallel) {
        if (!line.equinoctial()) {
            Attempt([&] {
                const double K = KOfDeclination(line.declination * Pi / 180);
                const Roots y = EquatorCrossings(K, d.DeclinazioneRad, run.wall.model->style, x);
                if (y.count == 2) {
                    cells = {y.value[0], y.value[1]};
                }
            });
        }
        return cells;
    }
    if (!run.wall.frame) {
        return cells;
    }
    if (line.equinoctial()) {
        // At the equator the equinoctial line is vertical: no ordinate.
        if (!d.LatitudineGradi.onEquator()) {
            Attempt([&] {
                const double y = EquinoctialOrdinate(*run.wall.frame, x);
                cells = {y, y};
            });
        }
        return cells;
    }
    if (!line.conic) {
        return cells;
    }
    const Quadratic q = QuadraticAt(*run.wall.frame, *line.conic, x);
    if (q.qa == 0 && q.qb == 0 && q.qc != 0) {
        cells.first = kAtInfinity;
        return cells;
    }
    const Roots roots = SolveQuadratic(q.qa, q.qb, q.qc, RootOrder::MinusRootFirst);
    if (roots.count >= 1) {
        cells.first = roots.value[0];
    }
    if (roots.count == 2) {
        cells.second = roots.value[1];
    }
    return cells;
}

DayLineRun RunOf(DatiQuadrante& d, double typedDeclination) {
    DayLineRun run;
    run.wall = TableWallOf(d);
    for (std::size_t k = 0; k < run.lines.size(); ++k) {
        run.lines[k] = TableDayLineOf(
            run.wall, k < kFixedDeclinations.size() ? kFixedDeclinations[k] : typedDeclination);
    }
    return run;
}

// One heading line of the pairs: the abscissa, then the two ordinates of
// each of the four day lines in their columns.
std::string PairHeading(const char* abscissa, const char* first, const char* second) {
    std::vector<ZoneLabel> labels{{0, abscissa}};
    for (int pair = 0; pair < 4; ++pair) {
        labels.push_back({1 + 2 * pair, first});
        labels.push_back({2 + 2 * pair, second});
    }
    return ZoneHeading(labels);
}

void WriteHeader(const RunContext& run, ReportOutput& out, double typedDeclination) {
    const bool printer = out.toPrinter();
    PrintStatement(out, [&] {
        return Items{printer ? " Coordinate cartesiane   Coordonnées rectangulaires   Rectangular "
                               "coordinates"
                             : " Coordinate cartesiane   Coordonnées rectangulaires  Rectangular "
                               "coordinates"};
    });
    if (printer) {
        out.Print();
    }
    // Each declination over the first of its pair of columns.
    PrintStatement(out, [&] {
        return Items{ZoneHeading({{1, "delta = +/-" + PrintedNumber(kSolsticeDeclination) + "°"},
                                  {3, "+/- 20°"},
                                  {5, "+/- 11.5°"},
                                  {7, "+/-" + PrintedNumber(typedDeclination)}})};
    });
    out.Print({PairHeading("ascissa", "ordinata e", "ordinata i")});
    out.Print({PairHeading("abscisse", "ordonnée é", "ordonnée h")});
    out.Print({PairHeading("abscissa", "ordinate s", "ordinate w")});
    PrintMirrorNotice(run, out);
    out.Print();
    if (!printer) {
        out.Print();
    }
}

void WriteDayLineTable(const RunContext& run, ReportOutput& out) {
    DatiQuadrante& d = run.dati;
    LeggiDati(run);
    const double unit = SetUnitFactor(run);
    double typedDeclination = 0;  // degrees
    Attempt([&] { typedDeclination = run.in().sunDeclination.value(); });
    const DayLineRun dayLineRun = RunOf(d, typedDeclination);
    WriteHeader(run, out, typedDeclination);

    const double widest = kWidestAbscissa / unit;
    const double first = std::clamp(d.AscissaMinima, -widest, widest);
    const double last = std::clamp(d.AscissaMassima, -widest, widest);
    const double step = 0.05 / unit;
    ForEachRow(first, last, step, [&](double x) {
        // The running sum leaves about 1e-16 where it stands for 0, and the
        // vertical x = 0 can be a day line's asymptote.
        const double at = IsResidue(x, step) ? 0.0 : x;
        PrintStatement(out, [&] {
            Items items{Format(x, "0.00")};
            for (const TableDayLine& line : dayLineRun.lines) {
                const OrdinateCells cells = CellsAt(d, dayLineRun, line, at);
                for (const std::optional<double>& y : {cells.first, cells.second}) {
                    items.push_back(Zone);
                    items.push_back(y ? FormatOrInf(*y, "0.0000") : std::string());
                }
            }
            return items;
        });
    });
    run.deselect(ReportChoice::DayLines);
}

// The table goes on paper in black, with Form8 shown.
TwinPolicy OnPaper(ReportSink& window) {
    return TwinPolicy{&window};
}

}  // namespace

void CoordinateLineeDiurne(const RunContext& run, ReportSink& window) {
    RunScreenWriter(run, window, OnPaper(window), WriteDayLineTable);
}

void StampaCoordinateLineeDiurne(const RunContext& run, ReportSink& window) {
    RunPrinterTwin(run, OnPaper(window), WriteDayLineTable);
}

}  // namespace merivane
