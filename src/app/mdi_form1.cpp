#include "app/mdi_form1.h"

#include <string>

#include "app/key_filter.h"

namespace merivane {

namespace {

void setBox(TextBox& box, std::string text, std::string toolTip = {}) {
    box.setText(std::move(text));
    box.setToolTip(std::move(toolTip));
}

void setCheck(CheckBox& box, std::string caption, std::string toolTip, int value) {
    box.setCaption(std::move(caption));
    box.setToolTip(std::move(toolTip));
    box.setValue(value);
}

}  // namespace

MDIForm1::MDIForm1(Platform& platform) : Form("MDIForm1", "Merivane"), platform_(platform) {
    setStartState();
    filterNumericKeys();
}

void MDIForm1::setStartState() {
    setBox(txtLAT, "45.74805", "usa i gradi più decimali");
    setBox(txtDec, "-20", "usa i gradi più decimali");
    setBox(txtInc, "25.2", "degrees from vertical line ");
    setBox(txtLonG, "0", "la longitudine posiziona la lemniscata del tempo medio sulle ore 12 TME");
    setBox(TxtStilo, ".195", "usare l'unità scelta (m o mm) con decimali");
    setBox(TxtFraz, "2", "1 per le ore, 2 per le mezze, 4 per i quarti");
    setBox(txtX0, "-0.5", "x0");
    setBox(txtY0, "0.4", "y0");
    setBox(txtX1, "0.6", "x1");
    setBox(txtY1, "-0.8", "y1");
    setBox(txtEqx, "0.6", "x2");
    setBox(txtEqy, "0", "y2");
    setBox(txtSusx, "-0.5", "x3");
    setBox(txtSusy, "-0.8", "y3");
    setBox(txtOriz, "0", "y");
    setBox(txtMinus, "-1", "x4");
    setBox(txtMax, "1", "x5");
    setBox(txtAO, "-15");
    setBox(txtDelta, "23.445");
    setBox(txtNumbersize, ".03", "altezza del carattere");
    setBox(txtArabi, ".03", "altezza del carattere");
    setBox(txtDensity, ".005", "più è piccolo meglio definisce - the lower the better");
    setBox(txtZodiacsize, "0.02", "altezza del simbolo");
    setBox(txtQlat, "21.42527");
    setBox(txtQlon, "-39.81638");
    setBox(TxtInizio, "6.5", "adeguare il valore al tipo di ora: italica o babilonica");
    setBox(TxtFine, "17.5", "adeguare il valore al tipo di ora: italica o babilonica");
    setBox(Filtertxt, ".2", "filter, filtro, filtre");
    setBox(txtEAST, "50", "limite est- min 0");
    setBox(txtWest, "150", "limite ovest - max 163");
    setBox(txtSUBSTYLE, "0");
    setBox(txtH, "0", "Angolo orario, Hour Angle, Angle Horaire");
    setBox(textDelta, "0", "declinazione, declination,déclinaison");

    setCheck(ck_Etna, "Ora vera del fuso orario", "Ora vera del meridiano dell'Europa Centrale",
             CheckBox::kUnticked);
    setCheck(ckAsr, "Asr", "Asr, ora della preghiera islamica omonima", CheckBox::kUnticked);
    setCheck(CkQibla, "Q",
             "Qibla : i valori inseriti sono quelli della Mecca, centro spirituale dell'Islam: "
             "verde brillante",
             CheckBox::kTicked);
    setCheck(ckAlt, "Almucantarat", "", CheckBox::kUnticked);
}

// txtLAT_KeyPress, txtDec_KeyPress, ... txtQlon_KeyPress: the 21 numeric
// boxes pass every typed key through SoloNumeriKey. The other boxes take any
// key.
void MDIForm1::filterNumericKeys() {
    TextBox* filtered[] = {&txtLAT,     &txtDec,  &txtLonG,  &TxtStilo, &TxtFraz, &txtX0,
                           &txtY0,      &txtX1,   &txtY1,    &txtEqx,   &txtEqy,  &txtSusx,
                           &txtSusy,    &txtOriz, &txtMinus, &txtMax,   &txtAO,   &txtDelta,
                           &txtDensity, &txtQlat, &txtQlon};
    for (TextBox* box : filtered) {
        box->onKeyPress = [this](int& keyAscii) { keyAscii = SoloNumeriKey(keyAscii, platform_); };
    }
}

}  // namespace merivane
