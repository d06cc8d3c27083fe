#pragma once
// MDIForm1, the main window: every dial input and option of the run. Its
// controls are the source of truth that the input snapshot and the
// generators read by name.

#include "ui/check_box.h"
#include "ui/form.h"
#include "ui/text_box.h"

namespace merivane {

class Platform;

class MDIForm1 : public Form {
public:
    explicit MDIForm1(Platform& platform);

    // The place and the plane (degrees; lengths in the typed unit).
    TextBox txtLAT{*this, "txtLAT"};
    TextBox txtDec{*this, "txtDec"};
    TextBox txtInc{*this, "txtInc"};
    TextBox txtLonG{*this, "txtLonG"};
    TextBox TxtStilo{*this, "TxtStilo"};
    TextBox TxtFraz{*this, "TxtFraz"};
    // The four chosen lines that bound the dial plate.
    TextBox txtX0{*this, "txtX0"};
    TextBox txtY0{*this, "txtY0"};
    TextBox txtX1{*this, "txtX1"};
    TextBox txtY1{*this, "txtY1"};
    // Lines whose intercepts the hour-line reports tabulate.
    TextBox txtEqx{*this, "txtEqx"};
    TextBox txtEqy{*this, "txtEqy"};
    TextBox txtSusx{*this, "txtSusx"};
    TextBox txtSusy{*this, "txtSusy"};
    TextBox txtOriz{*this, "txtOriz"};
    TextBox txtMinus{*this, "txtMinus"};
    TextBox txtMax{*this, "txtMax"};
    TextBox txtAO{*this, "txtAO"};
    TextBox txtDelta{*this, "txtDelta"};
    TextBox txtNumbersize{*this, "txtNumbersize"};
    TextBox txtArabi{*this, "txtArabi"};
    TextBox txtDensity{*this, "txtDensity"};
    TextBox txtZodiacsize{*this, "txtZodiacsize"};
    TextBox txtQlat{*this, "txtQlat"};
    TextBox txtQlon{*this, "txtQlon"};
    TextBox TxtInizio{*this, "TxtInizio"};
    TextBox TxtFine{*this, "TxtFine"};
    TextBox Filtertxt{*this, "Filtertxt"};
    TextBox txtEAST{*this, "txtEAST"};
    TextBox txtWest{*this, "txtWest"};
    TextBox txtSUBSTYLE{*this, "txtSUBSTYLE"};
    // Inert boxes: nothing reads them, the dial documents store them.
    TextBox txtH{*this, "txtH"};
    TextBox textDelta{*this, "textDelta"};

    CheckBox ck_Etna{*this, "ck_Etna"};
    CheckBox ckAsr{*this, "ckAsr"};
    CheckBox CkQibla{*this, "CkQibla"};
    CheckBox ckAlt{*this, "ckAlt"};

private:
    void setStartState();
    void filterNumericKeys();

    Platform& platform_;
};

}  // namespace merivane
