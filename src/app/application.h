#pragma once
// The application object: owns the run's state (the forms, the dial state,
// the services of the other subsystems) and reaches the machine through the
// Platform. The program's routines take it by reference, so tests can run as
// many independent applications as they like.

#include <string>

#include "app/about_box.h"
#include "app/dati_quadrante.h"
#include "app/dizionario.h"
#include "app/mdi_form1.h"
#include "app/notice_window.h"
#include "app/report_forms.h"
#include "app/services.h"
#include "declination/frm_declin.h"
#include "declination/frm_info_dec.h"
#include "locations/world_outline.h"
#include "plot/frm_ix.h"

namespace merivane {

class Platform;

class Application {
public:
    explicit Application(Platform& platform);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Platform& platform() { return platform_; }

private:
    Platform& platform_;

public:
    // The program's folder, where the document dialogs and the bitmap save
    // dialog open. Empty, as main() leaves it: the working folder, which
    // holds the program's data files.
    std::string programFolder;
    // The user was told this run that the defaults file cannot be read.
    bool defaultsUnreadableTold = false;
    DatiQuadrante dati;
    // Declared before every window: each translates itself on load.
    Dizionario dizionario;
    Services services;
    // The world outline that "Load.." read, for "Plot".
    WorldOutline mondo;
    MDIForm1 mdiForm1;
    // The plot window with the plot control daZoza1.
    merivane::frmIX frmIX;
    // The report windows (5 is the notice window) and the About box.
    Form1 form1{dizionario};
    Form2 form2{dizionario, [this] { return HourLineTableOf(mdiForm1); }};
    Form3 form3{dizionario};
    Form4 form4{dizionario};
    Form5 form5{dizionario};
    Form6 form6{dizionario};
    Form7 form7{dizionario};
    Form8 form8{dizionario};
    Form9 form9{dizionario};
    Form10 form10{dizionario, dati};
    frmAbout about{dizionario, platform_};
    // The wall-declination board and its instructions.
    merivane::frmDeclin frmDeclin{*this};
    merivane::frmInfoDec frmInfoDec{dizionario};
};

}  // namespace merivane
