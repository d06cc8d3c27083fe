// The rows of the main window's input list: caption, tool tip, start text or
// state, colours and place of every control inside PicScroll.
//
// The list is a column of rows 16 pixels high, labels at the left and boxes at
// the right. A label too long for one line gets a taller row and wraps over
// two lines beside its box. The rows are as tight as the 8-point font allows,
// so that on a screen 1000 pixels high the whole list, "Load.." and "Plot"
// included, shows without scrolling. The check boxes of the line families show their
// box at the right end, lined up under each other, with the option button of
// the family's report (as narrow as its round mark) at their left; a family
// without a report takes the whole row. Every row ends where the scroll bar
// beside the list begins.

#include <string>

#include "app/mdi_form1.h"
#include "runtime/palette.h"

namespace merivane {

namespace {

constexpr int kRow = 240;          // a row of the list, twips
constexpr int kTallRow = 390;      // a row whose label wraps over two lines
constexpr int kFirstRow = 15;      // top of the first row inside PicScroll
constexpr int kBoxHeight = 240;    // text boxes and buttons
constexpr int kSmallHeight = 225;  // check boxes and option buttons
// A one-line label sits lower than its row's top, so that its text lines up
// with the text of the boxes beside it.
constexpr int kLabelDrop = 15;
constexpr int kLabelHeight = 225;
constexpr int kMargin = 30;  // left margin of every row
// The right end of every row: the scroll bar covers the list beyond it.
constexpr int kRight = 1950;
constexpr int kFullWidth = kRight - kMargin;
// Label-and-box rows: the label at the left, the box at the right, wide
// enough for a latitude with five decimals.
constexpr int kLabelWidth = 1110;
constexpr int kBoxLeft = 1155;
constexpr int kBoxWidth = kRight - kBoxLeft;
// Line-family rows: up to two option buttons, then the check box.
constexpr int kMarkWidth = 210;  // an option button showing only its mark
constexpr int kFirstMark = 15;
constexpr int kSecondMark = 240;
constexpr int kFamilyLeft = 465;
constexpr int kFamilyWidth = kRight - kFamilyLeft;
// The transform button: two rows of text.
constexpr int kTransformSlot = 450;

// Places the controls row by row inside the input list.
class ListLayout {
public:
    explicit ListLayout(PictureBox& list) : list_(list) {}

    // The top of the next row, which is height twips high.
    int nextRow(int height = kRow) {
        const int top = top_;
        top_ += height;
        return top;
    }
    void box(TextBox& box, int row, int left, int width, std::string text,
             std::string toolTip = {}) {
        place(box, left, row, width, kBoxHeight);
        box.setText(std::move(text));
        box.setToolTip(std::move(toolTip));
    }
    // A one-line label on a row.
    void label(Label& label, int row, int left, int width, std::string caption,
               std::string toolTip = {}) {
        place(label, left, row + kLabelDrop, width, kLabelHeight);
        label.setCaption(std::move(caption));
        label.setToolTip(std::move(toolTip));
    }
    void check(CheckBox& box, int row, int left, int width, std::string caption,
               std::string toolTip, int value, Alignment alignment = Alignment::Left) {
        place(box, left, row + (kRow - kSmallHeight) / 2, width, kSmallHeight);
        box.setCaption(std::move(caption));
        box.setToolTip(std::move(toolTip));
        box.setValue(value);
        box.setAlignment(alignment);
    }
    // A line family beside its report choices: its check box with the box
    // at the right end.
    void family(CheckBox& box, int row, std::string caption, std::string toolTip, int value) {
        check(box, row, kFamilyLeft, kFamilyWidth, std::move(caption), std::move(toolTip), value,
              Alignment::Right);
    }
    // A line family with no report choice: the whole row.
    void wideFamily(CheckBox& box, int row, std::string caption, std::string toolTip, int value) {
        check(box, row, kMargin, kFullWidth, std::move(caption), std::move(toolTip), value,
              Alignment::Right);
    }
    void mark(OptionButton& option, int row, int left, std::string caption, bool enabled) {
        place(option, left, row + (kRow - kSmallHeight) / 2, kMarkWidth, kSmallHeight);
        option.setCaption(std::move(caption));
        option.setEnabled(enabled);
    }
    void button(CommandButton& button, int top, int left, int width, int height,
                std::string caption) {
        place(button, left, top, width, height);
        button.setCaption(std::move(caption));
    }
    // A label beside its box on a row.
    void labelled(Label& label, TextBox& box, int row, std::string caption, std::string labelTip,
                  std::string text, std::string boxTip) {
        this->label(label, row, kMargin, kLabelWidth, std::move(caption), std::move(labelTip));
        this->box(box, row, kBoxLeft, kBoxWidth, std::move(text), std::move(boxTip));
    }
    // A tall row: the label takes the row's height to wrap over two lines,
    // the box is centred beside it.
    void tallLabelled(Label& label, TextBox& box, int row, std::string caption,
                      std::string labelTip, std::string text, std::string boxTip) {
        place(label, kMargin, row, kLabelWidth, kTallRow);
        label.setCaption(std::move(caption));
        label.setToolTip(std::move(labelTip));
        this->box(box, row + (kTallRow - kBoxHeight) / 2, kBoxLeft, kBoxWidth, std::move(text),
                  std::move(boxTip));
    }

    void place(Control& control, int left, int top, int width, int height) {
        control.setContainer(&list_);
        control.move(left, top, width, height);
    }

private:
    PictureBox& list_;
    int top_ = kFirstRow;
};

}  // namespace

void MDIForm1::buildInputList() {
    constexpr int kTicked = CheckBox::kTicked;
    constexpr int kUnticked = CheckBox::kUnticked;
    ListLayout list(PicScroll);
    int row = 0;

    // The place and the plane.
    row = list.nextRow();
    list.labelled(lblLatitudine, txtLAT, row, "Latitudine", "usa i decimali", "45.74805",
                  "usa i gradi più decimali");
    row = list.nextRow(kTallRow);
    list.tallLabelled(lblDeclinazione, txtDec, row, "Declinazione O +, E -", "usa i decimali",
                      "-20", "usa i gradi più decimali");
    row = list.nextRow(kTallRow);
    list.tallLabelled(lblInclinazione, txtInc, row, "Inclinazione zenitale",
                      "L'inclinazione zenitale si misura dal piano verticale : positiva se la "
                      "parte alta del  piano si allontana dall'osservatore.",
                      "25.2", "degrees from vertical line ");
    row = list.nextRow(kTallRow);
    list.tallLabelled(lblLongitudine, txtLonG, row, "Longitudine O +, E -",
                      "introduci la longitudine con i decimali, se occorre", "0",
                      "la longitudine posiziona la lemniscata del tempo medio sulle ore 12 TME");
    row = list.nextRow();
    list.labelled(p_Stilo, TxtStilo, row, "Ortostilo", "magenta chiaro: valore in m o in mm",
                  ".195", "usare l'unità scelta (m o mm) con decimali");

    // The line families, with the report choices at their left. The report
    // choices that depend on the plane stay disabled until the inclination
    // is known.
    row = list.nextRow();
    list.mark(Option1, row, kFirstMark, "Option1", false);
    list.mark(OptInter, row, kSecondMark, "Option2", false);
    list.family(Ck_DayLightCurves, row, "       Linee diurne",
                "Linee diurne 23.44° rosso chiaro, 20° magenta chiaro, 11.5° ciano chiaro",
                kUnticked);
    row = list.nextRow();
    list.wideFamily(ck_Equinoziale, row, "Equinoziale", "blu chiaro", kUnticked);
    row = list.nextRow();
    list.mark(optHorae, row, kSecondMark, "Option2", false);
    list.family(chkOreAstronomiche, row, "            Rette orarie",
                "giallo o bianco, la retta del mezzogiorno si presenta in rosso scuro", kTicked);
    row = list.nextRow();
    list.wideFamily(ck_Lemniscate, row, "Lemniscata",
                    "la posizione della lemniscata dipende dalla longitudine", kUnticked);
    row = list.nextRow();
    list.wideFamily(ck_Orizzonte, row, "Orizzonte", "verde scuro", kUnticked);
    row = list.nextRow();
    list.mark(OptIta, row, kSecondMark, "Option2", true);
    list.family(ck_Italiche, row, "            Ore italiche", "", kUnticked);
    row = list.nextRow();
    list.mark(OptBab, row, kSecondMark, "Option2", true);
    list.family(ck_babiloniche, row, "     Ore babiloniche", "", kUnticked);
    row = list.nextRow();
    list.mark(OptTEMP, row, kSecondMark, "Option2", true);
    list.family(ckTemp, row, "Ore temporarie", "", kUnticked);
    row = list.nextRow();
    list.wideFamily(ck_Triangolo, row, "Triangolo dello stilo",
                    "assostilo ( blue chiaro), ortostilo (magenta chiaro), sottostilare (giallo "
                    "chiaro)",
                    kUnticked);
    row = list.nextRow();
    list.wideFamily(ck_Etna, row, "Ora vera del fuso orario",
                    "Ora vera del meridiano dell'Europa Centrale", kUnticked);
    row = list.nextRow();
    list.wideFamily(ck_Sustilare, row, "Sustilare", "blu chiaro", kTicked);

    // The transform button is two lines high for its long caption. Only one
    // of the two buttons shows at a time (an inclined plane or a vertical
    // one), so they share the place.
    row = list.nextRow(kTransformSlot);
    list.button(cmdTrasforma, row + 15, kMargin, kFullWidth, kTransformSlot - 30,
                "Trasforma in quadrante verticale equivalente");
    list.button(cmdEqui, row + 15, kMargin, kFullWidth, kTransformSlot - 30, "Grafica analitica");
    cmdEqui.setVisible(false);

    // Hour subdivision, the four chosen lines and the lines of the tables.
    row = list.nextRow();
    list.labelled(LblHour, TxtFraz, row, "Frazione di ora",
                  "1 per le ore, 2 per le mezze, 4 per i quarti", "2",
                  "1 per le ore, 2 per le mezze, 4 per i quarti");
    row = list.nextRow(kTallRow);
    list.tallLabelled(lblX0, txtX0, row, "I retta :              x0 =", "", "-0.5", "x0");
    row = list.nextRow(kTallRow);
    list.tallLabelled(lblY0, txtY0, row, "II retta :             y0 =", "", "0.4", "y0");
    row = list.nextRow(kTallRow);
    list.tallLabelled(lblX1, txtX1, row, "III retta :            x1 = ", "", "0.6", "x1");
    row = list.nextRow(kTallRow);
    list.tallLabelled(lblY1, txtY1, row, "IV retta :           y1 =", "", "-0.8", "y1");
    row = list.nextRow(kTallRow);
    list.tallLabelled(lblEqx, txtEqx, row, "Ascissa equinoziale", "rappresenta la retta  x = x2",
                      "0.6", "x2");
    row = list.nextRow(kTallRow);
    list.tallLabelled(lblEqy, txtEqy, row, "Ordinata equinoziale", "rappresenta la retta y = y2",
                      "0", "y2");
    row = list.nextRow(kTallRow);
    list.tallLabelled(lblSusx, txtSusx, row, "Ascissa retta sustilare",
                      "rappresenta la retta x = x3", "-0.5", "x3");
    row = list.nextRow(kTallRow);
    list.tallLabelled(lblSusy, txtSusy, row, "Ordinata retta sustilare",
                      "rappresenta la retta y = y3", "-0.8", "y3");
    row = list.nextRow(kTallRow);
    list.tallLabelled(lblOriz, txtOriz, row, "Ordinata orizzonte", "", "0", "y");
    lblOriz.setBackColour(QBColor(12));  // red
    row = list.nextRow(kTallRow);
    list.tallLabelled(lblMinus, txtMinus, row, "Limite min linea diurna", "ascissa minima", "-1",
                      "x4");
    row = list.nextRow(kTallRow);
    list.tallLabelled(lblMax, txtMax, row, "Limite max linea diurna", "ascissa massima", "1", "x5");

    // The optional position and day line.
    row = list.nextRow();
    list.label(lblAO, row, kMargin, 285, "AO", "Angolo orario");
    list.box(txtAO, row, 315, 555, "-15");
    list.label(lblDelta, row, 900, 390, "Delta", "declinazione della linea diurna opzionale");
    list.box(txtDelta, row, 1290, 660, "23.445");

    // Numerals, sampling step, zodiac.
    row = list.nextRow();
    list.box(txtNumbersize, row, kMargin, 420, ".03", "altezza del carattere");
    list.check(ckRomani, row, 465, 1485, "Numeri Romani", "", kUnticked, Alignment::Right);
    row = list.nextRow();
    list.box(txtArabi, row, kMargin, 420, ".03", "altezza del carattere");
    list.check(ckArabi, row, 465, 720, "Arabi", "", kUnticked, Alignment::Right);
    list.label(lbl_Definizione, row, 1200, 300, "Def", "numeri minori di 1, numbers < 1");
    list.box(txtDensity, row, 1500, 450, ".005",
             "più è piccolo meglio definisce - the lower the better");
    row = list.nextRow();
    list.check(ckFunzione, row, kMargin, 450, "F", "", kUnticked);
    ckFunzione.setBackColour(QBColor(14));  // yellow
    list.check(ckZodiac, row, 495, 930, "Zodiaco", "", kUnticked);
    list.box(txtZodiacsize, row, 1440, 510, "0.02", "altezza del simbolo");

    // Asr, axes, azimuths; the Qibla and its place on two rows.
    row = list.nextRow();
    list.check(ckAsr, row, kMargin, 585, "Asr", "Asr, ora della preghiera islamica omonima",
               kUnticked);
    list.check(ckAssi, row, 660, 660, "Assi", "", kTicked);
    list.check(ckAz, row, 1380, 570, "Az", "rette azimutali", kUnticked);
    row = list.nextRow();
    list.check(CkQibla, row, kMargin, 480, "Q",
               "Qibla : i valori inseriti sono quelli della Mecca, centro spirituale "
               "dell'Islam: verde brillante",
               kTicked);
    CkQibla.setBackColour(QBColor(2));   // green
    CkQibla.setForeColour(QBColor(15));  // white
    list.label(lblQlat, row, 540, 510, "Lat.");
    list.box(txtQlat, row, 1080, 870, "21.42527");
    row = list.nextRow();
    list.label(lblQlon, row, 540, 510, "Lon.");
    list.box(txtQlon, row, 1080, 870, "-39.81638");

    // The hour range of the Italic, Babylonian and temporary hours.
    const std::string hourTip = "adeguare il valore al tipo di ora: italica o babilonica";
    row = list.nextRow();
    list.labelled(Orainizilale, TxtInizio, row, "Ora iniziale", hourTip, "6.5", hourTip);
    row = list.nextRow();
    list.labelled(Orafinale, TxtFine, row, "finale", hourTip, "17.5", hourTip);

    row = list.nextRow();
    list.check(ckAlt, row, kMargin, 1305, "Almucantarat", "", kUnticked);
    ckAlt.setBackColour(QBColor(4));   // dark red
    ckAlt.setForeColour(QBColor(15));  // white: black does not read on dark red
    list.check(ChCentimetro, row, 1335, 615, "mm",
               "dopo avere cliccato si debbono usare solo  misure in millimetri", kUnticked);
    row = list.nextRow();
    list.check(CkUNI, row, kMargin, kFullWidth, "Meridiane Universali",
               "Usare la txtbox sottostilo per allungare lo stilo polare ", kUnticked,
               Alignment::Right);

    // The world: the position button, the map and the cities.
    row = list.nextRow();
    list.check(punto, row, kMargin, 450, "P", "", kUnticked);
    // A check box used as a button: its routine releases it again.
    punto.setGraphical(true);
    punto.setBackColour(QBColor(12));  // red
    punto.setForeColour(QBColor(15));  // white
    list.check(ck_inv, row, 495, 570, "Inv", "inversion of the map", kUnticked);
    list.label(lblFiltro, row, 1080, 390, "Filter");
    list.box(Filtertxt, row, 1470, 480, ".2", "filter, filtro, filtre");

    // The country group: its orange label is the background of three rows.
    constexpr int kCountryGroup = 990;
    constexpr int kGroupPitch = 330;
    constexpr int kGroupHeight = 300;
    const int group = list.nextRow(kCountryGroup + 30);
    list.place(LabelCombo, 0, group, kRight, kCountryGroup);
    LabelCombo.setCaption("Country");
    LabelCombo.setBackColour(RGB(255, 128, 0));  // orange
    list.button(cmdStati, group + 30, 1035, 870, kGroupHeight, "Load..");
    list.place(cmbStati, 90, group + 30 + kGroupPitch, 1815, kGroupHeight);
    cmbStati.setEnabled(false);
    list.button(cmdPlot, group + 30 + 2 * kGroupPitch, 1035, 870, kGroupHeight, "Plot");
    cmdPlot.setEnabled(false);

    row = list.nextRow();
    list.box(txtEAST, row, kMargin, 375, "50", "limite est- min 0");
    list.box(txtWest, row, 420, 375, "150", "limite ovest - max 163");
    list.label(LabSUS, row, 825, 705, "Sottostilo", "misurato dal piede (prolungamento)");
    list.box(txtSUBSTYLE, row, 1530, 420, "0");
}

}  // namespace merivane
