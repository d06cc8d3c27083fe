#include "app/report_choices.h"

#include "app/run_context.h"
#include "app/services.h"
#include "app/session.h"

namespace merivane {

namespace {

// The run of a report chosen by its option button. A run refused for its
// place leaves the option deselected, so that choosing it again, once the
// box is mended, runs the report.
RunContext ReportRun(Session& app, ReportChoice choice) {
    try {
        return RunContext(app);
    } catch (const PlaceRefused&) {
        DeselectReportChoice(app.mdiForm1, choice);
        throw;
    }
}

// The Italic, Babylonian and temporary tables count their hours from
// sunrise and sunset, which the equator's dial has at the same hours on
// every day: they refuse latitude 0. The equivalent wall a transformation
// wrote is not such a dial where it lies on the equator: its hours are the
// real place's, counted by the real sun, and its table is printed. A
// southern latitude gets the table of the dial "Esegui" draws, its
// northern twin.
void tableOffTheEquator(Session& app, ReportChoice choice, const Services::RunRoutine& table) {
    const RunContext run = ReportRun(app, choice);
    if (!run.in().latitude.onEquator() || run.hemispheres().transformed()) {
        Run(run, table);
    } else {
        run.deselect(choice);
    }
}

}  // namespace

HourLineTable HourLineTableOf(const DialInputs& in) {
    if (in.inclination.value() != 0) {
        return HourLineTable::Inclined;
    }
    return in.latitude.onEquator() ? HourLineTable::LatitudeZero : HourLineTable::Vertical;
}

// The hour-line and intercept tables of a southern latitude describe the
// dial "Esegui" draws for it, its northern twin, as every table does.
void optHorae_Click(Session& app) {
    const RunContext run = ReportRun(app, ReportChoice::HourLines);
    switch (HourLineTableOf(run.in())) {
        case HourLineTable::Inclined:
            Run(run, run.services.TabellaOrarieInclinato);
            break;
        case HourLineTable::Vertical:
            Run(run, run.services.TabellaOrarieVerticale);
            break;
        case HourLineTable::LatitudeZero:
            Run(run, run.services.TabellaOrarieLatZero);
            break;
    }
}

void OptInter_Click(Session& app) {
    const RunContext run = ReportRun(app, ReportChoice::Intercepts);
    if (!run.in().alternative.ticked() && run.in().inclination.value() == 0) {
        Run(run, run.services.TabellaGeometriaAnalitica);
    } else {
        Run(run, run.services.TabellaTrigonometriaSferica);
    }
}

void Option1_Click(Session& app) {
    const RunContext run = ReportRun(app, ReportChoice::DayLines);
    if (run.in().inclination.value() == 0) {
        Run(run, run.services.CoordinateLineeDiurne);
    }
}

void OptIta_Click(Session& app) {
    tableOffTheEquator(app, ReportChoice::Italic, app.services.CoordinateItaliche);
}

void OptBab_Click(Session& app) {
    tableOffTheEquator(app, ReportChoice::Babylonian, app.services.CoordinateBabiloniche);
}

void OptTEMP_Click(Session& app) {
    tableOffTheEquator(app, ReportChoice::Temporary, app.services.CoordinateTemporarie);
}

}  // namespace merivane
