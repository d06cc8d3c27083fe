#include "app/main_window_events.h"

#include "app/carica_parametri.h"
#include "app/document_menu.h"
#include "app/language_menu.h"
#include "app/line_options.h"
#include "app/main_window_commands.h"
#include "app/report_choices.h"
#include "app/services.h"
#include "app/session.h"

namespace merivane {

void ConnectMainWindow(Session& app) {
    MDIForm1& f = app.mdiForm1;
    // Each handler is one command, or runs within the command that set it
    // off (a document's boxes set the numerals going): its refusals are told
    // once.
    auto handler = [&app](void (*routine)(Session&)) {
        return [&app, routine] {
            const CommandRefusals::Command command(app.mdiForm1.refusals);
            routine(app);
        };
    };

    // A box whose handler places marks on the drawing at once. While a
    // document is applied its click waits for the document's own drawing
    // (mnuApri_Click), so that no mark stands on the dial drawn before.
    auto markBox = [&app, &handler](CheckBox& box, void (*routine)(Session&)) {
        box.onClick = [&app, &box, places = handler(routine)] {
            if (app.marksAwaitingDrawing) {
                app.marksAwaitingDrawing->push_back(&box);
                return;
            }
            places();
        };
    };

    f.cmdRun.onClick = handler(cmdRun_Click);
    f.cmdEqui.onClick = handler(cmdEqui_Click);
    f.cmdData.onClick = handler(cmdData_Click);
    f.cmdTrasforma.onClick = handler(cmdTrasforma_Click);
    f.cmdSave.onClick = handler(cmdSave_Click);
    f.cmdStati.onClick = handler(cmdStati_Click);
    f.cmdPlot.onClick = handler(cmdPlot_Click);
    markBox(f.punto, punto_Click);
    f.M_about.onClick = handler(M_about_Click);
    f.mnuAusiliaria.onClick = handler(mnuAusiliaria_Click);
    f.mnuAvviso.onClick = handler(mnuAvviso_Click);
    f.mnuApri.onClick = handler(mnuApri_Click);
    f.mnuSalva.onClick = handler(mnuSalva_Click);

    f.ck_babiloniche.onClick = handler(ck_babiloniche_Click);
    f.ck_Italiche.onClick = handler(ck_Italiche_Click);
    f.ckTemp.onClick = handler(ckTemp_Click);
    markBox(f.ckRomani, ckRomani_Click);
    markBox(f.ckArabi, ckArabi_Click);
    f.CkUNI.onClick = handler(CkUNI_Click);
    f.txtInc.onChange = handler(txtInc_Change);

    f.optHorae.onClick = handler(optHorae_Click);
    f.OptInter.onClick = handler(OptInter_Click);
    f.Option1.onClick = handler(Option1_Click);
    f.OptIta.onClick = handler(OptIta_Click);
    f.OptBab.onClick = handler(OptBab_Click);
    f.OptTEMP.onClick = handler(OptTEMP_Click);

    f.mnuItalian.onClick = [&app] { mnuItalian_Click(app.platform(), app.mdiForm1.mnuLang); };
    f.mnuFrancais.onClick = [&app] {
        mnuFrancais_Click(app.platform(), app.mdiForm1.mnuLang, app.shippedDataFolder,
                          TranslatorOf(app));
    };
    f.mnuInglese.onClick = [&app] {
        mnuInglese_Click(app.platform(), app.mdiForm1.mnuLang, app.shippedDataFolder,
                         TranslatorOf(app));
    };
}

void ConnectShellServices(Session& app) {
    Services& s = app.services;
    s.Traduci = [](Session& a, const std::string& text) { return a.dizionario.Traduci(text); };
    s.showAbout = [](Session& a) { a.about.show(true); };
    s.showNotice = [](Session& a) { a.form5.show(); };
    s.CaricaParametri = CaricaParametri;
    s.SalvaParametri = SalvaParametri;
}

}  // namespace merivane
