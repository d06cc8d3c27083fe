// The temporary-hour table: the temporary hour lines, each the straight line
// through its points on the solstice day lines, cut with x0, y0 and with x1,
// y1, for hours 0 (sunrise) to 12 (sunset).

#include <optional>
#include <string>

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
#include "runtime/constants.h"
#include "runtime/number_text.h"

namespace merivane {

namespace {

constexpr const char* kTitles[] = {
    "COORDINATE DEGLI INTERCETTI DELLE RETTE ORARIE Temporarie CON RETTE A PIACERE, PER ESEMPIO "
    "I BORDI DEL QUADRO.",
    "Coordonnées des intersections des lignes horaires temporaires avec des droites au choix, par "
    "exemple les bords du cadre.",
    "Coordinates of the intercepts of the temporary hour lines with straight lines, for example "
    "the edges of the pattern.",
};

// The columns' headings in the three languages: the temporary hour, then
// where its line meets x = x0 or x1 (abscissa, ordinate) and y = y0 or y1
// (ordinate, abscissa).
const std::vector<std::vector<ZoneLabel>> kHeadings = {
    {{0, "ora temp"}, {1, "ascissa"}, {2, "ordinata"}, {3, "ordinata"}, {4, "ascissa"}},
    {{0, "heure temp"}, {1, "abscisse"}, {2, "ordonnée"}, {3, "ordonnée"}, {4, "abscisse"}},
    {{0, "temp hour"}, {1, "abscissa"}, {2, "ordinate"}, {3, "ordinate"}, {4, "abscissa"}},
};

// The hour lines are taken as straight: the note says so, in three
// languages.
constexpr const char* kNote[] = {
    "Si ricorda che i dati numerici sono stati ottenuti considerando rette le linee orarie. ",
    "L'errore che si commette è comunque irrilevante ai fini pratici.",
    "On rappel que les données numériques ont été obtenues en considérant droites les lignes "
    "horaires.",
    "L'erreur commis est en pratique de toute façon insignifiant.",
    "Let me remind you that the numerical data have been obtained considering straight the hour "
    "lines. ",
    "The error is, in any case, irrelevant.",
};

// Temporary hour 6 is noon.
constexpr double kNoon = 6;

struct TemporaryRun {
    HourSystemRun plane;
    // The dial first entered was a horizontal plane: noon runs along the
    // plane's y axis and the horizon lies at infinity.
    bool horizontalLayout = false;
    // The noon line is vertical on the plane first entered (a vertical
    // wall, a plane facing due south, or the horizontal layout): parallel
    // to the chosen vertical lines.
    bool verticalNoon = false;
};

// The two intercept texts of hour h, cut to five decimals.
InterceptTexts TextsOfHour(const RunContext& run, const TemporaryRun& temporaryRun, double h,
                           double xc, double yc) {
    InterceptTexts texts =
        LiesOnHorizon(HourSystem::Temporary, h)
            ? HorizonIntercepts(run, temporaryRun.plane, 5)
            : InterceptsOf(run, PointsOfHour(temporaryRun.plane, HourSystem::Temporary, h), xc, yc,
                           5);
    if (h == kNoon && temporaryRun.verticalNoon) {
        texts.yAtX = "inf";
    }
    return texts;
}

void PrintTable(const RunContext& run, ReportOutput& out, const TemporaryRun& temporaryRun,
                double xc, double yc) {
    // The window shows a horizontal dial's whole hours 1 to 11 as "01".."11".
    const bool wholeHours = temporaryRun.horizontalLayout && !out.toPrinter();
    double first = 0, last = 12;  // sunrise to sunset
    std::optional<double> step = 1;
    if (wholeHours) {
        first = 1;
        last = 11;
    } else if ((step = PartsOfHour(run.dati.FrazioneOra))) {
        step = 1 / *step;
    }
    if (!step) {
        return;
    }
    ForEachRow(first, last, *step, [&](double h) {
        // Each row computes its points, so the dial state ends with the
        // summer solstice's declination as in the other tables.
        const InterceptTexts texts = TextsOfHour(run, temporaryRun, h, xc, yc);
        PrintChosenLinesRow(out, Format(h, wholeHours ? "00" : "00.00"), xc, yc, texts);
    });
}

void WriteTemporaryTable(const RunContext& command, ReportOutput& out) {
    LeggiDati(command);
    // The table is worked out on a copy of the dial state as the snapshot
    // left it: the plane it describes and what it derives reach no later
    // drawing.
    DatiQuadrante table = command.dati;
    const RunContext run = command.on(table);
    DatiQuadrante& d = run.dati;
    run.deselect(ReportChoice::Temporary);
    ApplyTransformedHorizontal(d);
    if (d.LatitudineIniziale == 0) {
        return;
    }
    TemporaryRun temporaryRun;
    temporaryRun.horizontalLayout = IsHorizontalPlane(d.InclinazioneIniziale);
    if (temporaryRun.horizontalLayout) {
        d.DeclinazioneRad = 0;
    }
    temporaryRun.plane = HourSystemRunOf(d, run.sky());
    temporaryRun.verticalNoon =
        temporaryRun.horizontalLayout || d.InclinazioneIniziale == 0 || d.DeclinazioneIniziale == 0;

    if (temporaryRun.horizontalLayout) {
        PrintStatement(out, [&] { return Items{out.toPrinter() ? "iz_o = 90" : "iz0 = 90"}; });
    }
    for (const char* title : kTitles) {
        PrintStatement(out, [&] { return Items{title}; });
    }
    out.Print();
    for (const std::vector<ZoneLabel>& heading : kHeadings) {
        PrintStatement(out, [&] { return Items{ZoneHeading(heading)}; });
    }
    PrintMirrorNotice(run, out);
    PrintTable(run, out, temporaryRun, d.RettaX0, d.RettaY0);
    out.Print();
    PrintTable(run, out, temporaryRun, d.RettaX1, d.RettaY1);
    out.Print();
    PrintClosingLines(out, d, run.hemispheres());
    out.Print();
    for (const char* line : kNote) {
        PrintStatement(out, [&] { return Items{line}; });
    }
    if (temporaryRun.horizontalLayout || out.toPrinter()) {
        PrintStatement(out, [&] { return Items{kMakerLine}; });
    }
}

// The table goes on paper in black, touching no window.
TwinPolicy OnPaper() {
    return TwinPolicy{};
}

}  // namespace

void CoordinateTemporarie(const RunContext& run, ReportSink& window) {
    RunScreenWriter(run, window, OnPaper(), WriteTemporaryTable);
}

void StampaCoordinateTemporarie(const RunContext& run) {
    RunPrinterTwin(run, OnPaper(), WriteTemporaryTable);
}

}  // namespace merivane
