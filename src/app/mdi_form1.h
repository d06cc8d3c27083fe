#pragma once
// MDIForm1, the main window: every dial input and option of the run. Its
// controls are the source of truth that the input snapshot and the
// generators read by name. The window lays itself out and scrolls its input
// list; what the buttons, boxes and menus do is connected by
// ConnectMainWindow (main_window_events.h).
//
// The controls are declared in the window's creation order: the dial
// documents and the dictionary walk the controls in that order, so the
// order of the text boxes, check boxes, option buttons, labels and menus
// below is part of the document format.

// The routines of a run are compiled without the session (src/CMakeLists.txt).
#ifdef MERIVANE_WITHOUT_SESSION
#error "a routine of a run reaches the windows only through its RunContext (app/run_context.h)"
#endif

#include "app/command_refusals.h"
#include "ui/check_box.h"
#include "ui/combo_box.h"
#include "ui/command_button.h"
#include "ui/container.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/line.h"
#include "ui/menu_item.h"
#include "ui/option_button.h"
#include "ui/scroll_bar.h"
#include "ui/text_box.h"

namespace merivane {

class Platform;

class MDIForm1 : public Form {
public:
    // Design size of the client area, twips.
    static constexpr int kDesignWidth = 14010;
    static constexpr int kDesignHeight = 10710;
    // Where the input list starts: below the command strip and the header.
    static constexpr int kListTop = 690;

    explicit MDIForm1(Platform& platform);

    // --- The input panel along the left edge, with its two strips ---
    // The panel's own children stack in this order: the inert controls
    // behind the input list, the list behind the two strips it slides under,
    // and the scroll bar on top. The buttons of the strips are declared
    // before the strips, where their order among the other captions is.
    PictureBox Panel3D1{*this, "Panel3D1"};
    CommandButton cmdRun{*this, "cmdRun"};
    CommandButton cmdData{*this, "cmdData"};
    Line Line1{*this, "Line1"};
    CommandButton cmdSave{*this, "cmdSave"};
    // Inert: below the panel's design height, behind the input list. Nothing
    // reads them; the dial documents store them.
    OptionButton Option_P{*this, "Option_P"};
    TextBox textDelta{*this, "textDelta"};
    TextBox txtH{*this, "txtH"};
    // The input list, the command strip, the header strip, the scroll bar.
    PictureBox PicScroll{*this, "PicScroll"};
    PictureBox Picture2{*this, "Picture2"};
    PictureBox Picture3{*this, "Picture3"};
    ScrollBar VScroll1{*this, "VScroll1", Orientation::Vertical};
    Label Label2{*this, "Label2"};

    // --- The input list (degrees; lengths in the typed unit, m or mm) ---
    CheckBox CkUNI{*this, "CkUNI"};
    TextBox txtSUBSTYLE{*this, "txtSUBSTYLE"};
    TextBox txtWest{*this, "txtWest"};
    TextBox txtEAST{*this, "txtEAST"};
    CheckBox ck_inv{*this, "ck_inv"};
    TextBox Filtertxt{*this, "Filtertxt"};
    CheckBox punto{*this, "punto"};
    CheckBox ckAlt{*this, "ckAlt"};
    CheckBox ChCentimetro{*this, "ChCentimetro"};
    CheckBox ckArabi{*this, "ckArabi"};
    TextBox txtArabi{*this, "txtArabi"};
    CheckBox ckAssi{*this, "ckAssi"};
    CheckBox ckAz{*this, "ckAz"};
    CheckBox ckZodiac{*this, "ckZodiac"};
    TextBox txtNumbersize{*this, "txtNumbersize"};
    OptionButton OptTEMP{*this, "OptTEMP"};
    OptionButton Option1{*this, "Option1"};
    OptionButton OptBab{*this, "OptBab"};
    TextBox TxtFine{*this, "TxtFine"};
    TextBox TxtInizio{*this, "TxtInizio"};
    OptionButton OptInter{*this, "OptInter"};
    OptionButton OptIta{*this, "OptIta"};
    OptionButton optHorae{*this, "optHorae"};
    CheckBox ckAsr{*this, "ckAsr"};
    TextBox txtMax{*this, "txtMax"};
    TextBox txtMinus{*this, "txtMinus"};
    TextBox txtOriz{*this, "txtOriz"};
    TextBox txtSusy{*this, "txtSusy"};
    TextBox txtSusx{*this, "txtSusx"};
    TextBox txtEqy{*this, "txtEqy"};
    TextBox txtEqx{*this, "txtEqx"};
    TextBox txtY1{*this, "txtY1"};
    TextBox txtX1{*this, "txtX1"};
    TextBox txtY0{*this, "txtY0"};
    TextBox txtX0{*this, "txtX0"};
    CheckBox ckFunzione{*this, "ckFunzione"};
    TextBox txtInc{*this, "txtInc"};
    CheckBox chkOreAstronomiche{*this, "chkOreAstronomiche"};
    TextBox TxtFraz{*this, "TxtFraz"};
    CheckBox Ck_DayLightCurves{*this, "Ck_DayLightCurves"};
    CheckBox ck_Etna{*this, "ck_Etna"};
    CheckBox ck_babiloniche{*this, "ck_babiloniche"};
    CheckBox ck_Italiche{*this, "ck_Italiche"};
    CheckBox ck_Triangolo{*this, "ck_Triangolo"};
    CheckBox ck_Equinoziale{*this, "ck_Equinoziale"};
    CheckBox ck_Sustilare{*this, "ck_Sustilare"};
    CheckBox ck_Orizzonte{*this, "ck_Orizzonte"};
    CheckBox ck_Lemniscate{*this, "ck_Lemniscate"};
    TextBox TxtStilo{*this, "TxtStilo"};
    TextBox txtDec{*this, "txtDec"};
    TextBox txtLonG{*this, "txtLonG"};
    TextBox txtLAT{*this, "txtLAT"};
    TextBox txtDensity{*this, "txtDensity"};
    CheckBox ckTemp{*this, "ckTemp"};
    TextBox txtAO{*this, "txtAO"};
    TextBox txtDelta{*this, "txtDelta"};
    TextBox txtZodiacsize{*this, "txtZodiacsize"};
    CheckBox ckRomani{*this, "ckRomani"};
    CheckBox CkQibla{*this, "CkQibla"};
    TextBox txtQlon{*this, "txtQlon"};
    TextBox txtQlat{*this, "txtQlat"};
    Label LabSUS{*this, "LabSUS"};
    Label lblFiltro{*this, "lblFiltro"};
    Label LabelCombo{*this, "LabelCombo"};
    Label Orafinale{*this, "Orafinale"};
    Label Orainizilale{*this, "Orainizilale"};
    Label lblMax{*this, "lblMax"};
    Label lblMinus{*this, "lblMinus"};
    Label lblOriz{*this, "lblOriz"};
    Label lblSusy{*this, "lblSusy"};
    Label lblSusx{*this, "lblSusx"};
    Label lblEqy{*this, "lblEqy"};
    Label lblEqx{*this, "lblEqx"};
    Label lblY1{*this, "lblY1"};
    Label lblX1{*this, "lblX1"};
    Label lblY0{*this, "lblY0"};
    Label lblX0{*this, "lblX0"};
    Label lblInclinazione{*this, "lblInclinazione"};
    Label LblHour{*this, "LblHour"};
    Label p_Stilo{*this, "p_Stilo"};
    Label lblDeclinazione{*this, "lblDeclinazione"};
    Label lblLongitudine{*this, "lblLongitudine"};
    Label lblLatitudine{*this, "lblLatitudine"};
    Label lbl_Definizione{*this, "lbl_Definizione"};
    Label lblAO{*this, "lblAO"};
    Label lblDelta{*this, "lblDelta"};
    Label lblQlon{*this, "lblQlon"};
    Label lblQlat{*this, "lblQlat"};
    CommandButton cmdTrasforma{*this, "cmdTrasforma"};
    CommandButton cmdEqui{*this, "cmdEqui"};
    CommandButton cmdStati{*this, "cmdStati"};
    ComboBox cmbStati{*this, "cmbStati"};
    CommandButton cmdPlot{*this, "cmdPlot"};

    // --- Menus ---
    MenuItem mnuFile{*this, "mnuFile"};
    MenuItem mnuApri{mnuFile, "mnuApri"};
    MenuItem mnuSalva{mnuFile, "mnuSalva"};
    MenuItem mnuAus{*this, "mnuAus"};
    MenuItem mnuAusiliaria{mnuAus, "mnuAusiliaria"};
    MenuItem M_help{*this, "M_help"};
    MenuItem M_about{M_help, "M_about"};
    MenuItem mnuAvviso{M_help, "mnuAvviso"};
    MenuItem mnuLang{*this, "mnuLang"};
    MenuItem mnuItalian{mnuLang, "mnuItalian"};
    MenuItem mnuFrancais{mnuLang, "mnuFrancais"};
    MenuItem mnuInglese{mnuLang, "mnuInglese"};

    // The scroll bar fills the client area's height below the two strips;
    // its range lets the whole input list be seen.
    void MDIForm_Resize();
    // The input list follows the scroll bar: its top is kListTop less the
    // bar's value, while the thumb is dragged (Scroll), when a character key
    // is pressed on the bar (KeyPress, the key is not used) and on every
    // other change of the value (Change).
    void VScroll1_Scroll();
    void VScroll1_KeyPress(int& keyAscii);
    void VScroll1_Change();

    // Set while the routine of "P" runs: its own unticking of punto must not
    // start it again.
    bool puntoRunning = false;
    // Set while one of the hour-system boxes runs its click handler: the
    // boxes it unticks must not overwrite the hour range it set.
    bool hourSystemRunning = false;
    // The refusals of the command under way: one told a command.
    CommandRefusals refusals;

protected:
    void Form_Resize() override { MDIForm_Resize(); }

private:
    void buildPanel();
    void buildInputList();
    void buildMenus();
    void filterNumericKeys();
    void followScrollBar();

    Platform& platform_;
};

}  // namespace merivane
