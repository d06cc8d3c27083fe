#include "app/main_window_commands.h"

#include "app/first_dial.h"
#include "app/leggi_dati.h"
#include "app/reentry_guard.h"
#include "app/services.h"
#include "app/session.h"
#include "app/startup.h"
#include "runtime/number_reader.h"
#include "runtime/statement_guard.h"
#include "ui/platform.h"

namespace merivane {

namespace {

bool verticalPlane(const MDIForm1& f) {
    return Val(f.txtInc.text()) == 0;
}

// A command that draws shows the plot window, which the user may have closed
// (hidden) meanwhile, with the drawing, sheet and origin it had.
void ShowPlotWindow(Session& app) {
    app.frmIX.show();
}

}  // namespace

bool HemisphereStep(Session& app) {
    DialLatitude latitude = TypedLatitude(app.mdiForm1);
    latitude.hemisphere = HemisphereOfBoxes(app, latitude.typed);
    app.dati.LatitudineDigitata = latitude.typed;
    app.dati.SegnoEmisfero = latitude.hemisphere;
    if (latitude.hemisphere > 0) {
        return false;
    }
    app.platform().msgBox(Translate(app, "A grafico ottenuto usare il tasto InvertX"),
                          MsgButtons::Ok, MsgIcon::None, "");
    return true;
}

void cmdRun_Click(Session& app) {
    const MDIForm1& f = app.mdiForm1;
    ShowPlotWindow(app);
    if (HemisphereStep(app)) {
        Run(app, app.services.GraficaDiretta);
    } else if (verticalPlane(f) && f.CkUNI.value() == CheckBox::kTicked) {
        Run(app, app.services.Piana_Esegui);
    } else {
        Run(app, app.services.GraficaDiretta);
    }
    // The dial is drawn about the origin: bring it into view.
    app.frmIX.daZoza1.scrollToOrigin();
}

void cmdEqui_Click(Session& app) {
    ShowPlotWindow(app);
    // The origin at half the sheet width and the sheet height / 3.33333.
    app.dati.DivisoreOrigineY = 3.33333;
    PlacePlotOrigin(app);
    HemisphereStep(app);
    if (verticalPlane(app.mdiForm1)) {
        Run(app, app.services.GraficaAnalitica);
    }
    app.frmIX.daZoza1.scrollToOrigin();
}

void cmdData_Click(Session& app) {
    if (app.dati.QuadranteTrasformato == 1) {
        Run(app, app.services.DatiQuadranteEquivalente);
    } else {
        Run(app, app.services.DatiFondamentali);
    }
}

void cmdTrasforma_Click(Session& app) {
    DatiQuadrante& d = app.dati;
    Run(app, app.services.TrasformaVerticaleEquivalente);
    // What the transformation wrote is the transformed dial; a later snapshot
    // that reads anything else ends the transformed state.
    RememberTransformedDial(app);
    d.Longitudine = d.LongitudineEquivalente;
    d.QuadranteTrasformato = 1;
    OfferRealSkyCurves(app, false);
}

void cmdSave_Click(Session& app) {
    Run(app, app.services.SalvaParametri);
}

void cmdStati_Click(Session& app) {
    ShowPlotWindow(app);
    // The list and "Plot" are offered whether or not the file could be read:
    // the list then offers the whole world alone.
    Attempt([&] { Run(app, app.services.CaricaMondo); });
    app.mdiForm1.cmbStati.setEnabled(true);
    app.mdiForm1.cmdPlot.setEnabled(true);
}

void cmdPlot_Click(Session& app) {
    ShowPlotWindow(app);
    Run(app, app.services.DisegnaMondo);
}

void punto_Click(Session& app) {
    MDIForm1& f = app.mdiForm1;
    if (f.puntoRunning) {
        return;
    }
    ReentryGuard running(f.puntoRunning);
    ShowPlotWindow(app);
    if (f.ckFunzione.value() == CheckBox::kTicked) {
        Run(app, app.services.CittaSulQuadrante);
    } else {
        Run(app, app.services.PosizioneOpzionale);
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
