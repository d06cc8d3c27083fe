#include "app/report_choices.h"

#include "app/application.h"
#include "app/services.h"
#include "runtime/number_reader.h"

namespace merivane {

namespace {

double latitude(const Application& app) {
    return Val(app.mdiForm1.txtLAT.text());
}

double inclination(const Application& app) {
    return Val(app.mdiForm1.txtInc.text());
}

// The Italic, Babylonian and temporary tables refuse latitude 0 as well as a
// southern one.
void northernTable(Application& app, OptionButton& choice, const Services::Routine& table) {
    if (latitude(app) > 0) {
        Run(app, table);
    } else {
        choice.setValue(false);
    }
}

}  // namespace

void optHorae_Click(Application& app) {
    const double lat = latitude(app);
    if (lat < 0) {
        app.mdiForm1.optHorae.setValue(false);
    } else if (lat == 0) {
        Run(app, app.services.TabellaOrarieLatZero);
    } else if (inclination(app) != 0) {
        Run(app, app.services.TabellaOrarieInclinato);
    } else {
        Run(app, app.services.TabellaOrarieVerticale);
    }
}

void OptInter_Click(Application& app) {
    MDIForm1& f = app.mdiForm1;
    if (latitude(app) < 0) {
        f.OptInter.setValue(false);
    } else if (f.ckFunzione.value() != CheckBox::kTicked && inclination(app) == 0) {
        Run(app, app.services.TabellaGeometriaAnalitica);
    } else {
        Run(app, app.services.TabellaTrigonometriaSferica);
    }
}

void Option1_Click(Application& app) {
    if (inclination(app) == 0) {
        Run(app, app.services.CoordinateLineeDiurne);
    }
}

void OptIta_Click(Application& app) {
    northernTable(app, app.mdiForm1.OptIta, app.services.CoordinateItaliche);
}

void OptBab_Click(Application& app) {
    northernTable(app, app.mdiForm1.OptBab, app.services.CoordinateBabiloniche);
}

void OptTEMP_Click(Application& app) {
    northernTable(app, app.mdiForm1.OptTEMP, app.services.CoordinateTemporarie);
}

}  // namespace merivane
