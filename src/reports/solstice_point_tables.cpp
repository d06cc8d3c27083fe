// The Italic and Babylonian tables: the points of each hour on the solstice
// day lines, then the hour lines cut with x0, y0 and with x1, y1.

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/dati_quadrante.h"
#include "app/leggi_dati.h"
#include "app/run_context.h"
#include "reports/hour_system_frame.h"
#include "reports/hour_system_tables.h"
#include "reports/mirror_notice_line.h"
#include "reports/report_output.h"
#include "reports/report_pair.h"
#include "reports/report_rows.h"
#include "reports/table_heading.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"

namespace merivane {

namespace {

using print::Zone;

// The texts and rules that tell one table from the other.
// A table's heading line in one language: the hour and four coordinates,
// each over its column.
using Heading = std::vector<ZoneLabel>;
Heading Columns(const char* hour, const char* first, const char* second, const char* third,
                const char* fourth) {
    return {{0, hour}, {1, first}, {2, second}, {3, third}, {4, fourth}};
}

struct SolsticeTable {
    HourSystem system;
    // A horizontal plane gets these hours whatever the hour boxes hold.
    std::optional<std::pair<double, double>> horizontalHours;
    std::vector<const char*> pointTitles;
    std::vector<Heading> pointHeadings;
    std::vector<const char*> lineTitles;
    // The printer's first title line of the chosen-line tables.
    const char* printerLineTitle;
    int emptyLinesAboveLineHeadings;
    std::vector<Heading> lineHeadings;
};

const SolsticeTable kItalic{
    HourSystem::Italic,
    std::pair{12.0, 22.0},
    {"COORDINATE CARTESIANE DEGLI INTERCETTI DELLE RETTE ORARIE Italiche con le linee diurne dei "
     "SOLSTIZI.",
     "Coordonnées rectangulaires des points d'intersection des droites horaires italiques avec "
     "les lignes des solstices.",
     "Rectangular coordinates of the intercepts of the Italic hour lines with the curves of the "
     "solstices"},
    {Columns("ora italica", "ascissa i", "ordinata i", "ascissa e", "ordinata e"),
     Columns("heure italique", "abscisse h", "ordonnée h", "abscisse é", "ordonnée é"),
     Columns("Italic hour", "abscissa w", "ordinate w", "abscissa s", "ordinate s")},
    {"COORDINATE CARTESIANE DEGLI INTERCETTI DELLE RETTE ORARIE italiche con rette a piacere.",
     "Coordonnées rectangulaires des points d'intersection des lignes horaires italiques avec "
     "droites au choix.",
     "Rectangular coordinates of the intercepts of Italic hour lines with optional straight "
     "lines."},
    "COORDINATE CARTESIANE DEGLI INTERCETTI DELLE RETTE ORARIE italiche con rette a piacere.",
    2,
    {Columns("ora italica", "ascissa", "ordinata", "ordinata", "ascissa"),
     Columns("heure italique", "abscisse h", "ordonnée h", "ordonnée", "abscisse")},
};

const SolsticeTable kBabylonian{
    HourSystem::Babylonian,
    std::nullopt,
    {"COORDINATE CARTESIANE DEGLI INTERCETTI DELLE RETTE ORARIE Babiloniche con le linee diurne "
     "dei SOLSTIZI.",
     "Coordonnées rectangulaires des points d'intersection des droites horaires babyloniques avec "
     "les lignes des solstices.",
     "Rectangular coordinates of the intercepts of the Babylonic hour lines with the curves of "
     "the solstices"},
    {Columns("ora babilonica", "ascissa i", "ordinata i", "ascissa e", "ordinata e"),
     Columns("heure babylonique", "abscisse h", "ordonnée h", "abscisse é", "ordonnée e"),
     Columns("Babylonic hour", "abscissa w", "ordinate w", "abscissa s", "ordinat s")},
    {"COORDINATE CARTESIANE DEGLI INTERCETTI DELLE RETTE ORARIE babiloniche con rette a piacere.",
     "Coordonnées rectangulaires des points d'intersection des lignes horaires babyloniques avec "
     "droites au choix.",
     "Rectangular coordinates of the intercepts of Babylonic hour lines with optional straight "
     "lines."},
    "COORDINATE CARTESIANE DEGLI INTERCETTI DELLE RETTE ORARIE Babiloniche con rette a piacere.",
    1,
    {Columns("ora babilonica", "ascissa", "ordinata", "ordinata", "ascissa"),
     Columns("heure babylonique", "abscisse", "ordonnée", "ordonnée", "abscisse"),
     Columns("Babylonic hour", "abscissa", "ordinate", "ordinate", "abscissa")},
};

void PrintHeadings(ReportOutput& out, const std::vector<Heading>& headings) {
    for (const Heading& heading : headings) {
        PrintStatement(out, [&] { return Items{ZoneHeading(heading)}; });
    }
}

void PrintLines(ReportOutput& out, const std::vector<const char*>& texts) {
    for (const char* text : texts) {
        PrintStatement(out, [&] { return Items{text}; });
    }
}

void PrintEmptyLines(ReportOutput& out, int count) {
    for (int i = 0; i < count; ++i) {
        out.Print();
    }
}

// The hours of a run: first to last by 1/f.
struct HourRange {
    double first = 0, last = 0;
    std::optional<double> step;
};

// Table 1: the hour, then the real place's winter and summer point. The
// drawing holds the real summer's sun on its day line of +23.445 unless it
// is drawn across the equator from the place (`summerOnDrawing` -1).
void PrintPointRow(ReportOutput& out, const SolsticeTable& table, const HourSystemRun& run,
                   double h, SolsticePoints points, int summerOnDrawing) {
    if (summerOnDrawing < 0) {
        std::swap(points.winter, points.summer);
        std::swap(points.winterRay, points.summerRay);
    }
    // On a horizontal plane the sun on the horizon casts no shadow on it;
    // nor does any sun whose rays run along the plane.
    const bool onHorizon = run.horizontal && LiesOnHorizon(table.system, h);
    auto cell = [&](const std::optional<PlanePoint>& p, const std::optional<TipRay>& ray,
                    double PlanePoint::*coordinate) {
        if (onHorizon || (ray && ray->alongPlane())) {
            return std::string(kInfinityText);
        }
        return p ? Format((*p).*coordinate, "0.0000") : std::string();
    };
    PrintStatement(out, [&] { return Items{Format(h, "00.00"), Zone}; });
    const bool printed = PrintStatement(out, [&] {
        return Items{cell(points.winter, points.winterRay, &PlanePoint::X), Zone,
                     cell(points.winter, points.winterRay, &PlanePoint::Y), Zone,
                     cell(points.summer, points.summerRay, &PlanePoint::X), Zone,
                     cell(points.summer, points.summerRay, &PlanePoint::Y)};
    });
    if (!printed) {
        out.Print();
    }
}

// Tables 2 and 3: the hour line cut with x = xc and y = yc.
void PrintChosenLinesTable(const RunContext& run, ReportOutput& out, const SolsticeTable& table,
                           const HourSystemRun& hourSystemRun, const HourRange& hours, double xc,
                           double yc) {
    ForEachRow(hours.first, hours.last, *hours.step, [&](double h) {
        const InterceptTexts texts =
            LiesOnHorizon(table.system, h)
                ? HorizonIntercepts(run, hourSystemRun, 4)
                : InterceptsOf(run, PointsOfHour(hourSystemRun, table.system, h), xc, yc, 4);
        PrintChosenLinesRow(out, Format(h, "00.00"), xc, yc, texts);
    });
}

// The hours typed in the boxes, by the parts of an hour of the snapshot.
HourRange TypedHours(const RunContext& run) {
    HourRange hours;
    Attempt([&] { hours.first = ReportHour(run.in().firstHour.value()); });
    Attempt([&] { hours.last = ReportHour(run.in().lastHour.value()); });
    if (const std::optional<double> parts = PartsOfHour(run.dati.FrazioneOra)) {
        hours.step = 1 / *parts;
    }
    return hours;
}

// A plane typed horizontal is taken facing south, and the Italic table
// takes its fixed hours; the transformed dial of a horizontal plane is that
// plane.
void ApplySpecialLayouts(DatiQuadrante& d, const SolsticeTable& table, HourRange& hours) {
    if (IsHorizontalPlane(d.InclinazioneRad)) {
        d.DeclinazioneRad = 0;
        if (table.horizontalHours) {
            std::tie(hours.first, hours.last) = *table.horizontalHours;
        }
    }
    ApplyTransformedHorizontal(d);
}

void WriteSolsticeTable(const RunContext& command, ReportOutput& out, const SolsticeTable& table) {
    LeggiDati(command);
    // The table is worked out on a copy of the dial state as the snapshot
    // left it: the plane it describes and what it derives reach no later
    // drawing.
    DatiQuadrante worked = command.dati;
    const RunContext run = command.on(worked);
    DatiQuadrante& d = run.dati;
    run.deselect(ReportChoice::Italic);
    run.deselect(ReportChoice::Babylonian);
    HourRange hours = TypedHours(run);
    ApplySpecialLayouts(d, table, hours);
    if (d.LatitudineIniziale == 0) {
        return;
    }
    const HourSystemRun hourSystemRun = HourSystemRunOf(d, run.sky());

    out.Print();
    PrintLines(out, table.pointTitles);
    out.Print();
    PrintHeadings(out, table.pointHeadings);
    PrintMirrorNotice(run, out);
    if (hours.step) {
        ForEachRow(hours.first, hours.last, *hours.step, [&](double h) {
            PrintPointRow(out, table, hourSystemRun, h,
                          PointsOfHour(hourSystemRun, table.system, h),
                          hourSystemRun.sky.summerOnDrawing());
        });
    }
    out.Print();
    PrintStatement(out, [&] {
        return Items{out.toPrinter() ? table.printerLineTitle : table.lineTitles.front()};
    });
    PrintLines(out, {table.lineTitles.begin() + 1, table.lineTitles.end()});
    PrintEmptyLines(out, table.emptyLinesAboveLineHeadings);
    PrintHeadings(out, table.lineHeadings);
    if (hours.step) {
        PrintChosenLinesTable(run, out, table, hourSystemRun, hours, d.RettaX0, d.RettaY0);
    }
    PrintEmptyLines(out, 2);
    if (hours.step) {
        PrintChosenLinesTable(run, out, table, hourSystemRun, hours, d.RettaX1, d.RettaY1);
    }
    out.Print();
    PrintClosingLines(out, d, run.hemispheres());
}

// Both tables go on paper in black, touching no window.
TwinPolicy OnPaper() {
    return TwinPolicy{};
}

}  // namespace

void CoordinateItaliche(const RunContext& run, ReportSink& window) {
    RunScreenWriter(run, window, OnPaper(), [](const RunContext& r, ReportOutput& out) {
        WriteSolsticeTable(r, out, kItalic);
    });
}

void StampaCoordinateItaliche(const RunContext& run) {
    RunPrinterTwin(run, OnPaper(), [](const RunContext& r, ReportOutput& out) {
        WriteSolsticeTable(r, out, kItalic);
    });
}

void CoordinateBabiloniche(const RunContext& run, ReportSink& window) {
    RunScreenWriter(run, window, OnPaper(), [](const RunContext& r, ReportOutput& out) {
        WriteSolsticeTable(r, out, kBabylonian);
    });
}

void StampaCoordinateBabiloniche(const RunContext& run) {
    RunPrinterTwin(run, OnPaper(), [](const RunContext& r, ReportOutput& out) {
        WriteSolsticeTable(r, out, kBabylonian);
    });
}

}  // namespace merivane
