#pragma once
// The dials the benchmarks draw, each a started application on the quiet
// machine of quiet_platform.h with the run that draws it:
//   - default:      the general generator at the default inputs;
//   - every_family: the general generator with every line-family box ticked;
//   - universal:    the universal vertical generator ("Meridiane Universali")
//                   with every family it draws itself, on the default wall
//                   declining 20 degrees east;
//   - analytic:     "Grafica analitica" on the default wall made vertical,
//                   every family ticked (the Italic hours);
//   - bad_input:    every_family with a hundred million lines an hour typed
//                   and a density of 1e-9, the loops' bounds at work.

#include <memory>
#include <string>

#include "app/run_context.h"
#include "app/startup.h"
#include "application.h"
#include "engines/general/driver.h"
#include "engines/vertical/driver.h"
#include "quiet_platform.h"

namespace merivane::bench {

enum class DialKind { Default, EveryFamily, Universal, Analytic, BadInput };

class BenchDial {
public:
    explicit BenchDial(DialKind kind) : kind_(kind) {
        Main(app);
        MDIForm1& f = app.mdiForm1;
        switch (kind) {
            case DialKind::Default:
                break;
            case DialKind::EveryFamily:
            case DialKind::BadInput:
                tick({&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Equinoziale,
                      &f.ck_Italiche, &f.ckTemp, &f.ck_Sustilare, &f.ck_Triangolo, &f.ckZodiac,
                      &f.ckAlt, &f.ck_Lemniscate, &f.ck_Orizzonte, &f.ckAsr, &f.CkQibla, &f.ckAssi,
                      &f.ckAz});
                if (kind == DialKind::BadInput) {
                    f.TxtFraz.setText("100000000");
                    f.txtDensity.setText("0.000000001");
                }
                break;
            case DialKind::Universal:
                f.CkUNI.setValue(CheckBox::kTicked);  // the inclination becomes 0
                tick({&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Equinoziale,
                      &f.ck_Orizzonte, &f.ck_Sustilare, &f.ckAssi});
                f.txtDec.setText("-20");
                break;
            case DialKind::Analytic:
                f.txtInc.setText("0");
                tick({&f.chkOreAstronomiche, &f.Ck_DayLightCurves, &f.ck_Sustilare,
                      &f.ck_Equinoziale, &f.ck_Lemniscate, &f.ckAssi, &f.ck_Italiche});
                break;
        }
    }

    // Draws the dial as its button would.
    void run() {
        switch (kind_) {
            case DialKind::Universal:
                Piana_Esegui(app);
                break;
            case DialKind::Analytic:
                app.mdiForm1.cmdEqui.click();
                break;
            default:
                GraficaDiretta(app);
                break;
        }
    }

    // "Clear", after which run() draws the same dial again: the azimuth
    // lines' box, which a run of the general generator unticks, is ticked
    // again.
    void clear() {
        plot().cmdPulisci_Click();
        if (kind_ == DialKind::EveryFamily || kind_ == DialKind::BadInput) {
            app.mdiForm1.ckAz.setValue(CheckBox::kTicked);
        }
    }

    daZoza& plot() { return app.frmIX.daZoza1; }

    QuietPlatform platform;
    Application app{platform};

private:
    static void tick(std::initializer_list<CheckBox*> boxes) {
        for (CheckBox* box : boxes) {
            box->setValue(CheckBox::kTicked);
        }
    }

    DialKind kind_;
};

}  // namespace merivane::bench
