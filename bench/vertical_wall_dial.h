#pragma once
// What the benchmarks of "Grafica analitica" draw: a started application at
// the default inputs made a vertical wall (inclination 0), on the quiet
// machine of quiet_platform.h.

#include "app/application.h"
#include "app/startup.h"
#include "quiet_platform.h"
#include "ui/check_box.h"

namespace merivane::bench {

// Every family of the analytic engine ticked, with `hourSystem` for the
// hours counted from sunset or sunrise (the Italic and the Babylonian boxes
// clear each other); a `fraction` given replaces the hour subdivision
// (TxtFraz).
struct VerticalWallDial {
    explicit VerticalWallDial(CheckBox MDIForm1::*hourSystem, const char* fraction = nullptr) {
        Main(app);
        MDIForm1& f = app.mdiForm1;
        f.txtInc.setText("0");
        for (CheckBox* box : {&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Sustilare,
                              &f.ck_Equinoziale, &f.ck_Lemniscate, &f.ckAssi, &(f.*hourSystem)}) {
            box->setValue(CheckBox::kTicked);
        }
        if (fraction != nullptr) {
            f.TxtFraz.setText(fraction);
        }
    }
    QuietPlatform platform;
    Application app{platform};
};

}  // namespace merivane::bench
