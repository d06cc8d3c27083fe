/*
 * Handlers for the main window's option boxes. The hour-system boxes share one reentry flag, so
 * unticking a box from code does not let that box's own handler rewrite the range. The numeral
 * boxes run their drawing services at once. The inclination text decides which commands suit the
 * plane.
 */
#include "app/line_options.h"

#include <initializer_list>

#include "app/reentry_guard.h"
#include "app/run_context.h"
#include "app/services.h"
#include "app/session.h"
#include "runtime/number_reader.h"
#include "ui/event_entry.h"

namespace merivane {

namespace {

// Writes the hour range and unticks the other boxes of the hour systems,
// unless another hour-system box is the one being handled.
void hourSystemClick(Session& app, const char* first, const char* last,
                     std::initializer_list<CheckBox*> untick) {
    MDIForm1& f = app.mdiForm1;
    // setValue below fires the other boxes' handlers, and this flag makes them return. Without it
    // they would overwrite TxtInizio and TxtFine.
    if (f.hourSystemRunning) {
        return;
    }
    ReentryGuard running(f.hourSystemRunning);
    f.TxtInizio.setText(first);
    f.TxtFine.setText(last);
    for (CheckBox* box : untick) {
        box->setValue(CheckBox::kUnticked);
    }
}

}  // namespace

void ck_babiloniche_Click(Session& app) {
    hourSystemClick(app, "0", "12", {&app.mdiForm1.ck_Italiche});
}

void ck_Italiche_Click(Session& app) {
    hourSystemClick(app, "13", "24", {&app.mdiForm1.ck_babiloniche, &app.mdiForm1.ckTemp});
}

void ckTemp_Click(Session& app) {
    hourSystemClick(app, "0", "12", {});
}

void ckRomani_Click(Session& app) {
    Run(RunContext(app), app.services.NumeriRomani);
}

void ckArabi_Click(Session& app) {
    Run(RunContext(app), app.services.NumeriArabi);
}

void CkUNI_Click(Session& app) {
    app.mdiForm1.txtInc.setText("0");
}

void txtInc_Change(Session& app) {
    MDIForm1& f = app.mdiForm1;
    // Only the leading number counts, so "0 gradi" is a vertical plane.
    const bool vertical = Val(f.txtInc.text()) == 0;
    f.optHorae.setEnabled(true);
    f.OptInter.setEnabled(true);
    f.Option1.setEnabled(vertical);
    f.cmdEqui.setVisible(vertical);
    f.cmdTrasforma.setVisible(!vertical);
    f.ckZodiac.setEnabled(vertical);
    f.ckRomani.setEnabled(vertical);
    f.ckArabi.setEnabled(vertical);
}

void ApplyLoadedInclination(Session& app) {
    // Any error is contained as it would be in an event.
    runEventHandler([&app] { txtInc_Change(app); });
}

}  // namespace merivane
