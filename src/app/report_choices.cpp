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

// The Italic, Babylonian and temporary tables refuse latitude 0 as well as a
// southern one.
void northernTable(Session& app, OptionButton& choice, const Services::Routine& table) {
    if (latitude(app) > 0) {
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

void optHorae_Click(Session& app) {
    if (latitude(app) < 0) {
        app.mdiForm1.optHorae.setValue(false);
        return;
    }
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
    if (latitude(app) < 0) {
        f.OptInter.setValue(false);
    } else if (f.ckFunzione.value() != CheckBox::kTicked && inclination(app) == 0) {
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
    northernTable(app, app.mdiForm1.OptIta, app.services.CoordinateItaliche);
}

void OptBab_Click(Session& app) {
    northernTable(app, app.mdiForm1.OptBab, app.services.CoordinateBabiloniche);
}

void OptTEMP_Click(Session& app) {
    northernTable(app, app.mdiForm1.OptTEMP, app.services.CoordinateTemporarie);
}

}  // namespace merivane
