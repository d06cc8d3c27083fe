
/*
 * Opens a command's run. The public constructor builds the record and sky through the WithoutPlace
 * constructor, then refuses the run when RunRefusal names a fault. Refuse tells the user through
 * the main window's refusals and throws PlaceRefused. Contexts made by on() share the record and
 * sky and differ only in the dial state. setText and setState write the main window's control and
 * the shared record, so later routines of the run read the new value.
 */
#include "app/run_context.h"

#include "app/impossible_place.h"
#include "app/real_sky_of_dial.h"
#include "app/session.h"

namespace merivane {

PlaceRefused::PlaceRefused()
    : RunTimeError(RunTimeErrorKind::InvalidArgument, "A box that names no place or number") {}

namespace {

// Tells the user of the refusal, once in the command under way, and stops the
// command.
[[noreturn]] void Refuse(Session& app, const char* refusal) {
    app.mdiForm1.refusals.tell(app.platform(), TranslatorOf(app), refusal);
    throw PlaceRefused();
}

}  // namespace

// Delegation builds the record and sky before the check, so RunRefusal inspects exactly what the
// run would use; a throw here destroys the delegated-to object.
RunContext::RunContext(Session& app) : RunContext(app, WithoutPlace{}) {
    if (const char* refusal = RunRefusal(in())) {
        Refuse(app, refusal);
    }
}

void RunContext::requireQiblaPlace() const {
    if (!IsPlaceLatitude(in().qiblaLatitude)) {
        Refuse(app_, kQiblaLatitudeRefused);
    }
}

void RunContext::refuse(BoxNumber DialInputs::*box) const {
    Refuse(app_, RefusalOf(box));
}

// record_ is a shared_ptr, so every copy of the context reads and writes one record; sky_ is
// declared after it, is computed once here from the record and dati, and is not recomputed after
// writes.
RunContext::RunContext(Session& app, WithoutPlace)
    : dati(app.dati),
      plot(app.frmIX.daZoza1),
      services(app.services),
      platform(app.platform()),
      app_(app),
      record_(std::make_shared<DialInputs>(ReadDialInputs(app.mdiForm1))),
      sky_(RealSkyOfDial(*record_, dati)) {}

// Takes the same record pointer and a copy of the sky, so only dati differs from the source run.
RunContext::RunContext(const RunContext& run, DatiQuadrante& dial)
    : dati(dial),
      plot(run.plot),
      services(run.services),
      platform(run.platform),
      app_(run.app_),
      record_(run.record_),
      sky_(run.sky_) {}

RunContext RunContext::on(DatiQuadrante& dial) const {
    return RunContext(*this, dial);
}

std::string RunContext::T(const std::string& italian) const {
    return Translate(app_, italian);
}

Translator RunContext::translator() const {
    return TranslatorOf(app_);
}

void RunContext::setText(BoxNumber DialInputs::*box, const std::string& text) const {
    WriteDialInput(app_.mdiForm1, *record_, box, text);
}

void RunContext::setText(LatitudeBox DialInputs::*box, const std::string& text) const {
    WriteDialInput(app_.mdiForm1, *record_, box, text);
}

void RunContext::setState(BoxState DialInputs::*box, int state) const {
    WriteDialInput(app_.mdiForm1, *record_, box, state);
}

void DeselectReportChoice(MDIForm1& f, ReportChoice choice) {
    switch (choice) {
        case ReportChoice::HourLines:
            f.optHorae.setValue(false);
            break;
        case ReportChoice::Intercepts:
            f.OptInter.setValue(false);
            break;
        case ReportChoice::DayLines:
            f.Option1.setValue(false);
            break;
        case ReportChoice::Italic:
            f.OptIta.setValue(false);
            break;
        case ReportChoice::Babylonian:
            f.OptBab.setValue(false);
            break;
        case ReportChoice::Temporary:
            f.OptTEMP.setValue(false);
            break;
    }
}

void RunContext::deselect(ReportChoice choice) const {
    DeselectReportChoice(app_.mdiForm1, choice);
}

void RunContext::offerCountries(const std::vector<std::string>& names) const {
    MDIForm1& f = app_.mdiForm1;
    f.cmbStati.clear();
    for (const std::string& name : names) {
        f.cmbStati.addItem(name);
    }
    f.lblFiltro.setVisible(true);
    f.Filtertxt.setVisible(true);
    // Chooses the first entry and copies the list's shown text straight into the record, not
    // through WriteDialInput.
    f.cmbStati.setListIndex(0);
    record_->country = f.cmbStati.text();
}

void RunContext::offerRealSkyCurves(bool offered) const {
    MDIForm1& f = app_.mdiForm1;
    for (CheckBox* box : {&f.CkQibla, &f.ckAlt, &f.ckAsr, &f.ckAz}) {
        box->setEnabled(offered);
    }
    // Offering only enables the boxes; withdrawing also unticks them through setState, so the
    // record follows the controls.
    if (offered) {
        return;
    }
    for (BoxState DialInputs::*box :
         {&DialInputs::qibla, &DialInputs::almucantars, &DialInputs::asr, &DialInputs::azimuths}) {
        setState(box, CheckBox::kUnticked);
    }
}

void RunContext::showPlotWindow() const {
    app_.frmIX.show();
}

}  // namespace merivane
