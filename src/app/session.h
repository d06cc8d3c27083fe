#pragma once
// The session: the models one run of the program works on (the main window,
// the plot window, the report windows, the dial state, the dictionary, the
// services the subsystems hand each other) and the Platform that reaches the
// machine. The program's routines take it by reference, so tests can run as
// many independent sessions as they like; the Application on top adds what
// lives above this folder and wires the subsystems into it.

// The routines of a run are compiled without the session (src/CMakeLists.txt).
#ifdef MERIVANE_WITHOUT_SESSION
#error "a routine of a run reaches the windows only through its RunContext (app/run_context.h)"
#endif

#include <optional>
#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/dati_quadrante.h"
#include "app/dial_inputs.h"
#include "app/dizionario.h"
#include "app/mdi_form1.h"
#include "app/notice_window.h"
#include "app/report_forms.h"
#include "app/services.h"
#include "plot/frm_ix.h"

namespace merivane {

class Platform;

class Session {
public:
    explicit Session(Platform& platform);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Platform& platform() { return platform_; }

private:
    Platform& platform_;

public:
    // The program's folder, where the document dialogs and the bitmap save
    // dialog open. Empty, as main() leaves it: the working folder, which
    // holds the program's data files.
    std::string programFolder;
    // The folder of this build's own data files, beside the executable, from
    // which "Lingua" copies a language source. Empty, as the tests leave it:
    // the working folder's files.
    std::string shippedDataFolder;
    // The user was told this run that the defaults file cannot be read.
    bool defaultsUnreadableTold = false;
    // While "Apri" applies and draws a document: the boxes whose handlers
    // place marks on the drawing (the numerals, "P") that its boxes set off,
    // in order. Their marks wait for the document's own drawing.
    std::optional<std::vector<CheckBox*>> marksAwaitingDrawing;
    DatiQuadrante dati;
    // Declared before every window: each translates itself on load.
    Dizionario dizionario;
    Services services;
    MDIForm1 mdiForm1;
    // The plot window with the plot control daZoza1.
    merivane::frmIX frmIX;
    // The report windows (5 is the notice window) and the About box.
    Form1 form1{dizionario};
    Form2 form2{dizionario, [this] { return HourLineTableOf(ReadDialInputs(mdiForm1)); }};
    Form3 form3{dizionario};
    Form4 form4{dizionario};
    Form5 form5{dizionario};
    Form6 form6{dizionario};
    Form7 form7{dizionario};
    Form8 form8{dizionario};
    Form9 form9{dizionario};
    Form10 form10{dizionario, dati};
    frmAbout about{dizionario, platform_};
};

}  // namespace merivane
