#include "app/mdi_form1.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "runtime/palette.h"
#include "runtime/run_time_error.h"
#include "ui/key_filter.h"

namespace merivane {

namespace {

// Width of the input panel docked at the left edge, twips.
constexpr int kPanelWidth = 2295;
// Where the inert controls sit: below the panel's design height.
constexpr int kInertTop = 10815;

}  // namespace

MDIForm1::MDIForm1(Platform& platform) : Form("MDIForm1", "Merivane"), platform_(platform) {
    buildPanel();
    buildInputList();
    buildMenus();
    filterNumericKeys();
    VScroll1.onScroll = [this] { VScroll1_Scroll(); };
    VScroll1.onKeyPress = [this](int& keyAscii) { VScroll1_KeyPress(keyAscii); };
    VScroll1.onChange = [this] { VScroll1_Change(); };
    setClientSize(kDesignWidth, kDesignHeight);
    MDIForm_Resize();
    followScrollBar();
}

void MDIForm1::buildPanel() {
    Panel3D1.setDock(DockEdge::Left);
    Panel3D1.move(0, 0, kPanelWidth, kDesignHeight);
    // The panel and its two strips have no border: a border would take room
    // from inside them, and the buttons at the strips' right ends ("Dati",
    // "!") reach within 50 twips of the panel's edge.
    Panel3D1.setBorderStyle(BorderStyle::None);

    // The command strip.
    Picture2.setContainer(&Panel3D1);
    Picture2.move(15, 0, 2265, 420);
    Picture2.setBackColour(QBColor(1));  // dark blue
    Picture2.setBorderStyle(BorderStyle::None);
    cmdRun.setContainer(&Picture2);
    cmdRun.setCaption("Esegui");
    cmdRun.move(60, 60, 870, 330);
    cmdData.setContainer(&Picture2);
    cmdData.setCaption("Dati");
    cmdData.setToolTip("Technical data of sundial");
    cmdData.move(1452, 60, 792, 330);
    Line1.setContainer(&Picture2);
    Line1.setEnds(975, 225, 1410, 225);
    Line1.setColour(QBColor(15));

    // The header strip.
    Picture3.setContainer(&Panel3D1);
    Picture3.move(0, 420, 2340, 270);
    Picture3.setBorderStyle(BorderStyle::None);
    Label2.setContainer(&Picture3);
    Label2.setCaption("Lista degli inputs");
    Label2.setAlignment(Alignment::Center);
    Label2.setBackColour(RGB(255, 128, 0));  // orange
    Label2.move(30, 15, 1950, 225);
    cmdSave.setContainer(&Picture3);
    cmdSave.setCaption("!");
    cmdSave.setToolTip("Save default parameters for new sundials");
    cmdSave.move(1995, 15, 270, 225);

    Option_P.setContainer(&Panel3D1);
    Option_P.setCaption("Punto");
    Option_P.setToolTip(
        "Posizione sole o luna, Sun's or Moon's position, Position du Soleil ou "
        "de la Lune");
    Option_P.move(60, kInertTop, 855, 255);
    txtH.setContainer(&Panel3D1);
    txtH.setText("0");
    txtH.setToolTip("Angolo orario, Hour Angle, Angle Horaire");
    txtH.move(960, kInertTop, 555, 285);
    textDelta.setContainer(&Panel3D1);
    textDelta.setText("0");
    textDelta.setToolTip("declinazione, declination,déclinaison");
    textDelta.move(1560, kInertTop, 555, 285);

    // The list has no border of its own: its rows use its whole width up to
    // the scroll bar, which covers its right end.
    PicScroll.setContainer(&Panel3D1);
    PicScroll.move(60, kListTop, 1980, 15000);
    PicScroll.setBorderStyle(BorderStyle::None);
    // The wheel over the list scrolls it.
    PicScroll.setScrollBars(&VScroll1, nullptr);

    VScroll1.setContainer(&Panel3D1);
    VScroll1.move(2010, kListTop, 255, kDesignHeight - kListTop);
    VScroll1.setMin(0);
    VScroll1.setSmallChange(270);  // one row of the list
}

void MDIForm1::buildMenus() {
    mnuFile.setCaption("File");
    mnuApri.setCaption("Apri");
    mnuSalva.setCaption("Salva");
    mnuAus.setCaption("Ausiliaria");
    mnuAusiliaria.setCaption("Converti");
    M_help.setCaption("?");
    M_about.setCaption("su Merivane");
    mnuAvviso.setCaption("Avviso");
    mnuLang.setCaption("Lingua");
    mnuItalian.setCaption("Italiano");
    mnuFrancais.setCaption("Francese");
    mnuInglese.setCaption("Inglese");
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

void MDIForm1::MDIForm_Resize() {
    Panel3D1.setHeight(clientHeight());
    const int h = clientHeight() - VScroll1.top();
    if (h <= 1) {
        return;
    }
    VScroll1.setHeight(h);
    // The last value shows the bottom of the list at the bottom of the
    // window. Narrowing the range may move the value, and the list with it.
    VScroll1.setLargeChange(h);
    VScroll1.setMax(std::max(0, PicScroll.height() - h));
}

void MDIForm1::VScroll1_Scroll() {
    followScrollBar();
}

void MDIForm1::VScroll1_KeyPress(int& keyAscii) {
    (void)keyAscii;
    followScrollBar();
}

void MDIForm1::VScroll1_Change() {
    followScrollBar();
}

// The top is a 16-bit integer of twips, as the window system keeps it.
void MDIForm1::followScrollBar() {
    const int top = kListTop - VScroll1.value();
    if (top < std::numeric_limits<std::int16_t>::min() ||
        top > std::numeric_limits<std::int16_t>::max()) {
        throw RunTimeError(RunTimeErrorKind::Overflow);
    }
    PicScroll.setTop(top);
}

}  // namespace merivane
