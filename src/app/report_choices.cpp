#include "app/report_choices.h"

#include "app/services.h"
#include "app/session.h"
#include "runtime/number_reader.h"

namespace merivane {

namespace {

double latitude(const Session& app) {
    return Val(app.mdiForm1.txtLAT.text());
}

double inclination(const Session& app) {
    return Val(app.mdiForm1.txtInc.text());
}

// The Italic, Babylonian and temporary tables count their hours from
// sunrise and sunset, which the equator's dial has at the same hours on
// every day: they refuse latitude 0. A southern latitude gets the table of
// the dial "Esegui" draws, its northern twin.
void tableOffTheEquator(Session& app, OptionButton& choice, const Services::Routine& table) {
    if (latitude(app) != 0) {
        Run(app, table);
    } else {
        choice.setValue(false);
    }
}

}  // namespace

HourLineTable HourLineTableOf(const MDIForm1& f) {
    if (Val(f.txtInc.text()) != 0) {
        return HourLineTable::Inclined;
    }
    return Val(f.txtLAT.text()) == 0 ? HourLineTable::LatitudeZero : HourLineTable::Vertical;
}

// The hour-line and intercept tables of a southern latitude describe the
// dial "Esegui" draws for it, its northern twin, as every table does.
void optHorae_Click(Session& app) {
    switch (HourLineTableOf(app.mdiForm1)) {
        case HourLineTable::Inclined:
            Run(app, app.services.TabellaOrarieInclinato);
            break;
        case HourLineTable::Vertical:
            Run(app, app.services.TabellaOrarieVerticale);
            break;
        case HourLineTable::LatitudeZero:
            Run(app, app.services.TabellaOrarieLatZero);
            break;
    }
}

void OptInter_Click(Session& app) {
    MDIForm1& f = app.mdiForm1;
    if (f.ckFunzione.value() != CheckBox::kTicked && inclination(app) == 0) {
        Run(app, app.services.TabellaGeometriaAnalitica);
    } else {
        Run(app, app.services.TabellaTrigonometriaSferica);
    }
}

void Option1_Click(Session& app) {
    if (inclination(app) == 0) {
        Run(app, app.services.CoordinateLineeDiurne);
    }
}

void OptIta_Click(Session& app) {
    tableOffTheEquator(app, app.mdiForm1.OptIta, app.services.CoordinateItaliche);
}

void OptBab_Click(Session& app) {
    tableOffTheEquator(app, app.mdiForm1.OptBab, app.services.CoordinateBabiloniche);
}

void OptTEMP_Click(Session& app) {
    tableOffTheEquator(app, app.mdiForm1.OptTEMP, app.services.CoordinateTemporarie);
}

}  // namespace merivane
