// The parts of the plot control: their places (twips, inside their
// container), captions and colours at creation, and the handlers they run.
// The captions are in the interface's own language, Italian; the plot
// window translates them with its other texts.

#include "plot/da_zoza.h"
#include "plot/da_zoza_parts.h"

namespace merivane {

namespace {

// Red in the lowest byte, blue in the highest.
constexpr Rgb kDarkBlue = 0xC00000;   // red 0, green 0, blue 192
constexpr Rgb kLightGrey = 0xC0C0C0;  // 192, 192, 192
constexpr Rgb kBlue = 0xFF0000;       // 0, 0, 255
constexpr Rgb kYellow = 0x00FFFF;     // 255, 255, 0
constexpr Rgb kWhite = 0xFFFFFF;
// The system's highlight-text colour, in which the captions on the dark bar
// are written.
constexpr Rgb kHighlightText = kWhite;
// The thickness of the scroll bars.
constexpr int kBar = 225;
// The design size of the control: the plot window's inner area.
constexpr int kDesignWidth = 8625;
constexpr int kDesignHeight = 6075;

void place(Control& control, Container& in, int left, int top, int width, int height) {
    control.setContainer(&in);
    control.move(left, top, width, height);
}

void caption(Control& control, Container& in, const char* text, int left, int top, int width,
             int height) {
    place(control, in, left, top, width, height);
    control.setCaption(text);
}

// The title of a panel: white on dark blue.
void panelTitle(Label& title, Container& panel, const char* text, int width) {
    caption(title, panel, text, 30, 30, width, 240);
    title.setForeColour(kWhite);
    title.setBackColour(kDarkBlue);
}

void panel(PictureBox& box, Container& in, int left, int top, int width, int height) {
    place(box, in, left, top, width, height);
    box.setVisible(false);
}

}  // namespace

void daZoza::layOutParts() {
    UserControl.move(0, 0, kDesignWidth, kDesignHeight);
    UserControl.setBorderStyle(BorderStyle::None);

    // The plot picture: moved by the scroll bars, sized by ImpostaArea.
    place(picPlot, UserControl, 0, 400, 0, 0);
    picPlot.setBorderStyle(BorderStyle::None);
    // The status line sizes itself to its text; a transparent label wide
    // enough for any status costs nothing.
    caption(p_mess, picPlot, "-", 30, 0, 6000, 240);
    p_mess.setForeColour(kYellow);

    place(picHead, UserControl, 0, 0, kDesignWidth, 390);
    picHead.setBorderStyle(BorderStyle::None);
    picHead.setBackColour(kDarkBlue);
    // The scale's caption is wide enough for its longest translation
    // ("Échelle"), and "x,y (mm)" for itself; the parts after them move
    // right.
    caption(lblScala, picHead, "Scala", 60, 90, 570, 225);
    place(cmbScala, picHead, 660, 45, 690, 315);
    cmbScala.setBackColour(kLightGrey);
    caption(Label1, picHead, "x,y (mm)", 1410, 90, 660, 225);
    place(lblXYval, picHead, 2070, 75, 1095, 255);
    caption(lblDim, picHead, "AxL (m)", 3180, 90, 1425, 225);
    place(lblDimVal, picHead, 3765, 60, 975, 270);
    for (Label* readOut : {&lblXYval, &lblDimVal}) {
        readOut->setBackColour(kLightGrey);
        readOut->setForeColour(kBlue);
    }
    for (Label* onBar : {&lblScala, &Label1, &lblDim}) {
        onBar->setForeColour(kHighlightText);
    }
    caption(cmdDim, picHead, "...", 4740, 75, 285, 255);
    caption(cmdAssi, picHead, "Assi", 5100, 45, 510, 315);
    caption(CmdGriglia, picHead, "Griglia", 5610, 45, 510, 315);
    caption(cmdPulisci, picHead, "Pulisci", 6120, 45, 525, 315);
    // "Stampa" and "Salva" are wide enough for their longest translation
    // ("Imprimer", "Enregistrer"); the buttons after them move right.
    caption(cmdStampa, picHead, "Stampa", 6645, 45, 750, 315);
    caption(cmdSave, picHead, "Salva", 7395, 45, 810, 315);
    cmdSave.setToolTip("Salva come file BMP (image.bmp)");
    caption(cmdDxf, picHead, "DXF", 8205, 45, 540, 315);
    caption(cmdInvX, picHead, kInvertXCaption, 8805, 45, 780, 315);
    caption(cmdInvY, picHead, "Inverti Y", 9590, 45, 780, 315);

    place(VScroll1, UserControl, kDesignWidth - kBar, 400, kBar, kDesignHeight - kBar - 400);
    place(HScroll1, UserControl, 0, kDesignHeight - kBar, kDesignWidth - kBar, kBar);
    // An arrow click moves the picture by 20 pixels.
    VScroll1.setSmallChange(300);
    HScroll1.setSmallChange(300);
    // The wheel over the picture scrolls it.
    picPlot.setScrollBars(&VScroll1, &HScroll1);

    panel(picDimensioni, UserControl, 90, 2145, 2100, 1485);
    panelTitle(lblDimensioni, picDimensioni, " Dimensioni (metri)", 2010);
    caption(lblAltezza, picDimensioni, "H Altezza", 135, 435, 1230, 285);
    place(txtQH, picDimensioni, 975, 405, 810, 285);
    caption(lblLarghezza, picDimensioni, "L Larghezza ", 135, 750, 1380, 285);
    place(txtQL, picDimensioni, 975, 720, 810, 285);
    caption(cmdQAnnulla, picDimensioni, "Nascondi", 60, 1080, 960, 300);
    caption(cmdQAggiorna, picDimensioni, "Aggiorna", 1020, 1080, 990, 300);

    // Laid out as the sheet-size panel.
    panel(PicAssi, UserControl, 90, 630, 2100, 1515);
    panelTitle(lblAssi, PicAssi, " Sposta gli assi (metri)", 2010);
    caption(lblX, PicAssi, "Asse X", 135, 435, 800, 285);
    place(txtX, PicAssi, 975, 405, 810, 285);
    caption(LblY, PicAssi, "Asse Y", 135, 750, 800, 285);
    place(txtY, PicAssi, 975, 720, 810, 285);
    caption(cmdAssiChiudi, PicAssi, "Nascondi", 60, 1110, 960, 300);
    caption(cmdAssiAgg, PicAssi, "Aggiorna", 1020, 1110, 990, 300);

    panel(picPrint, UserControl, 4890, 645, 2085, 1515);
    panelTitle(lblPrint, picPrint, " Opzioni di stampa", 1995);
    caption(optAll, picPrint, "Area intera", 195, 435, 1800, 255);
    caption(optSelected, picPrint, "Aree scelte", 195, 735, 1380, 195);
    optSelected.setValue(true);
    caption(cmdPCancel, picPrint, "Nascondi", 60, 1110, 960, 300);
    caption(cmdPOk, picPrint, "Stampa", 1020, 1110, 990, 300);
}

void daZoza::connectHandlers() {
    cmbScala.onClick = [this] { cmbScala_Click(); };
    cmdDim.onClick = [this] { cmdDim_Click(); };
    cmdQAggiorna.onClick = [this] { cmdQAggiorna_Click(); };
    cmdQAnnulla.onClick = [this] { cmdQAnnulla_Click(); };
    cmdSave.onClick = [this] { cmdSave_Click(); };
    cmdInvX.onClick = [this] { cmdInvX_Click(); };
    cmdInvY.onClick = [this] { cmdInvY_Click(); };
    cmdPulisci.onClick = [this] { cmdPulisci_Click(); };
    cmdAssi.onClick = [this] { cmdAssi_Click(); };
    cmdAssiAgg.onClick = [this] { cmdAssiAgg_Click(); };
    cmdAssiChiudi.onClick = [this] { cmdAssiChiudi_Click(); };
    cmdStampa.onClick = [this] { cmdStampa_Click(); };
    cmdPOk.onClick = [this] { cmdPOk_Click(); };
    cmdPCancel.onClick = [this] { cmdPCancel_Click(); };
    CmdGriglia.onClick = [this] { CmdGriglia_Click(); };
    cmdDxf.onClick = [this] { cmdDxf_Click(); };
    HScroll1.onChange = [this] { HScroll1_Change(); };
    HScroll1.onScroll = [this] { HScroll1_Scroll(); };
    VScroll1.onChange = [this] { VScroll1_Change(); };
    VScroll1.onScroll = [this] { VScroll1_Scroll(); };
    // txtQH_KeyPress, txtQL_KeyPress, txtX_KeyPress, txtY_KeyPress.
    for (TextBox* box : {&txtQH, &txtQL, &txtX, &txtY}) {
        box->onKeyPress = [this](int& keyAscii) { keyAscii = InputSoloNumeri(keyAscii); };
    }
}

}  // namespace merivane
