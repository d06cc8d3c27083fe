#include "app/main_window_commands.h"

#include "app/first_dial.h"
#include "app/leggi_dati.h"
#include "app/mirror_notice.h"
#include "app/real_sky_of_dial.h"
#include "app/reentry_guard.h"
#include "app/run_context.h"
#include "app/services.h"
#include "app/session.h"
#include "app/startup.h"
#include "runtime/number_reader.h"
#include "runtime/statement_guard.h"
#include "ui/platform.h"

namespace merivane {

namespace {

bool verticalPlane(const DialInputs& in) {
    return in.inclination.value() == 0;
}

// A command that draws shows the plot window, which the user may have closed
// (hidden) meanwhile, with the drawing, sheet and origin it had; once its
// run is open, so that a refused place shows nothing.
void ShowPlotWindow(Session& app) {
    app.frmIX.show();
}

// The run of "P". A refused one leaves punto unticked, as a drawn one does:
// the box is a push button, and a document saved after it keeps it so.
RunContext PuntoRun(Session& app) {
    try {
        return RunContext(app);
    } catch (const PlaceRefused&) {
        app.mdiForm1.punto.setValue(CheckBox::kUnticked);
        throw;
    }
}

}  // namespace

bool HemisphereStep(const RunContext& run) {
    run.dati.LatitudineDigitata = run.in().latitude.reading();
    KeepLastDrawing(run.dati, run.in(), run.sky());
    if (!run.hemispheres().drawnAsTwin()) {
        return false;
    }
    run.platform.msgBox(MirrorDrawingNotice(run), MsgButtons::Ok, MsgIcon::None, "");
    return true;
}

void cmdRun_Click(Session& app) {
    DrawDial(app);
}

bool DrawDial(Session& app) {
    const RunContext run(app);
    // The general generator draws a southern dial, or a wall south of the
    // equator, as its northern twin; the universal one draws the wall in the
    // boxes as it stands, so only a wall north of the equator (which, for a
    // southern place's level plane, is already its twin's).
    const DialHemispheres& hemispheres = run.hemispheres();
    const bool universal =
        hemispheres.boxes() > 0 && run.in().universal.ticked() && verticalPlane(run.in());
    // The general generator writes the Qibla place and course on every dial;
    // the universal one reads the place only to draw the Qibla curve.
    if (!universal || run.in().qibla.ticked()) {
        run.requireQiblaPlace();
    }
    ShowPlotWindow(app);
    // The general generator refuses a transformed level plane and draws
    // nothing: no notice to mirror a drawing that will not come.
    const bool draws = universal || !HoldsTransformedLevelPlane(run);
    if (draws) {
        HemisphereStep(run);
    }
    Run(run, universal ? run.services.Piana_Esegui : run.services.GraficaDiretta);
    // The dial is drawn about the origin: bring it into view.
    app.frmIX.daZoza1.scrollToOrigin();
    return draws;
}

void cmdEqui_Click(Session& app) {
    const RunContext run(app);
    ShowPlotWindow(app);
    // The origin at half the sheet width and the sheet height / 3.33333.
    app.dati.DivisoreOrigineY = 3.33333;
    PlacePlotOrigin(app);
    HemisphereStep(run);
    if (verticalPlane(run.in())) {
        Run(run, run.services.GraficaAnalitica);
    }
    app.frmIX.daZoza1.scrollToOrigin();
}

void cmdData_Click(Session& app) {
    const RunContext run(app);
    // A new dial typed, opened or loaded over a transformed one is no longer
    // that dial: its own data, not the old equivalent wall's.
    EndTransformedStateOnNewDial(run);
    if (app.dati.QuadranteTrasformato == 1) {
        Run(run, run.services.DatiQuadranteEquivalente);
    } else {
        Run(run, run.services.DatiFondamentali);
    }
}

void cmdTrasforma_Click(Session& app) {
    const RunContext run(app);
    DatiQuadrante& d = run.dati;
    Run(run, run.services.TrasformaVerticaleEquivalente);
    // What the transformation wrote is the transformed dial; a later snapshot
    // that reads anything else ends the transformed state.
    RememberTransformedDial(run);
    d.Longitudine = d.LongitudineEquivalente;
    d.QuadranteTrasformato = 1;
    run.offerRealSkyCurves(false);
}

void cmdSave_Click(Session& app) {
    Run(app, app.services.SalvaParametri);
}

void cmdStati_Click(Session& app) {
    ShowPlotWindow(app);
    // The list and "Plot" are offered whether or not the file could be read:
    // the list then offers the whole world alone.
    Attempt([&] {
        const RunContext run(app, WithoutPlace{});
        Run(run, run.services.CaricaMondo);
    });
    app.mdiForm1.cmbStati.setEnabled(true);
    app.mdiForm1.cmdPlot.setEnabled(true);
}

void cmdPlot_Click(Session& app) {
    const RunContext run(app);
    ShowPlotWindow(app);
    Run(run, run.services.DisegnaMondo);
}

void punto_Click(Session& app) {
    MDIForm1& f = app.mdiForm1;
    if (f.puntoRunning) {
        return;
    }
    ReentryGuard running(f.puntoRunning);
    const RunContext run = PuntoRun(app);
    ShowPlotWindow(app);
    if (run.in().alternative.ticked()) {
        Run(run, run.services.CittaSulQuadrante);
    } else {
        Run(run, run.services.PosizioneOpzionale);
    }
}

void M_about_Click(Session& app) {
    Run(app, app.services.showAbout);
}

void mnuAusiliaria_Click(Session& app) {
    Run(app, app.services.showDeclinationBoard);
}

void mnuAvviso_Click(Session& app) {
    Run(app, app.services.showNotice);
}

}  // namespace merivane
