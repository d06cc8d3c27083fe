// The rows of the main window's input list: caption, tool tip, start text or
// state, colours and place of every control inside PicScroll.
//
// The list is a column of lines about a third of an inch high, labels at the
// left and boxes at the right. The check boxes of the line families show
// their box at the right end, lined up under each other, with the option
// button of the family's report (as narrow as its round mark) at their left.

#include <string>

#include "app/mdi_form1.h"
#include "runtime/palette.h"

namespace merivane {

namespace {

constexpr int kPitch = 315;        // one line of the list, twips
constexpr int kFirstLine = 45;     // top of the first line inside PicScroll
constexpr int kBoxHeight = 285;    // text boxes, buttons and the combo box
constexpr int kSmallHeight = 255;  // labels, check boxes and option buttons
constexpr int kMargin = 30;        // left margin of every line
constexpr int kMarkWidth = 195;    // an option button showing only its mark
// Label-and-box lines: the label at the left, the box at the right.
constexpr int kLabelWidth = 1140;
constexpr int kBoxLeft = 1200;
constexpr int kBoxWidth = 750;
// Line-family lines: up to two option buttons, then the check box.
constexpr int kFirstMark = kMargin;
constexpr int kSecondMark = 240;
constexpr int kFamilyLeft = 465;
constexpr int kFamilyWidth = 1485;
constexpr int kFullWidth = 1920;

// Places the controls line by line inside the input list.
class ListLayout {
public:
    explicit ListLayout(PictureBox& list) : list_(list) {}

    // The top of the next line, which takes `lines` pitches.
    int nextLine(int lines = 1) {
        const int top = top_;
        top_ += lines * kPitch;
        return top;
    }
    // Skips a group whose height is fixed.
    int nextBlock(int height) {
        const int top = top_;
        top_ += height;
        return top;
    }
    void box(TextBox& box, int line, int left, int width, std::string text,
             std::string toolTip = {}) {
        place(box, left, line + (kPitch - kBoxHeight) / 2, width, kBoxHeight);
        box.setText(std::move(text));
        box.setToolTip(std::move(toolTip));
    }
    void label(Label& label, int line, int left, int width, std::string caption,
               std::string toolTip = {}) {
        place(label, left, line + (kPitch - kSmallHeight) / 2, width, kSmallHeight);
        label.setCaption(std::move(caption));
        label.setToolTip(std::move(toolTip));
    }
    void check(CheckBox& box, int line, int left, int width, std::string caption,
               std::string toolTip, int value, Alignment alignment = Alignment::Left) {
        place(box, left, line + (kPitch - kSmallHeight) / 2, width, kSmallHeight);
        box.setCaption(std::move(caption));
        box.setToolTip(std::move(toolTip));
        box.setValue(value);
        box.setAlignment(alignment);
    }
    // A line family: its check box with the box at the right end.
    void family(CheckBox& box, int line, std::string caption, std::string toolTip, int value) {
        check(box, line, kFamilyLeft, kFamilyWidth, std::move(caption), std::move(toolTip), value,
              Alignment::Right);
    }
    void mark(OptionButton& option, int line, int left, std::string caption, bool enabled) {
        place(option, left, line + (kPitch - kSmallHeight) / 2, kMarkWidth, kSmallHeight);
        option.setCaption(std::move(caption));
        option.setEnabled(enabled);
    }
    void button(CommandButton& button, int top, int left, int width, int height,
                std::string caption) {
        place(button, left, top, width, height);
        button.setCaption(std::move(caption));
    }
    // A label over its box on one line of the list.
    void labelled(Label& label, TextBox& box, int line, std::string caption, std::string labelTip,
                  std::string text, std::string boxTip) {
        this->label(label, line, kMargin, kLabelWidth, std::move(caption), std::move(labelTip));
        this->box(box, line, kBoxLeft, kBoxWidth, std::move(text), std::move(boxTip));
    }

    void place(Control& control, int left, int top, int width, int height) {
        control.setContainer(&list_);
        control.move(left, top, width, height);
    }

private:
    PictureBox& list_;
    int top_ = kFirstLine;
};

}  // namespace

void MDIForm1::buildInputList() {
    constexpr int kTicked = CheckBox::kTicked;
    constexpr int kUnticked = CheckBox::kUnticked;
    ListLayout list(PicScroll);
    int line = 0;

    // The place and the plane.
    line = list.nextLine();
    list.labelled(lblLatitudine, txtLAT, line, "Latitudine", "usa i decimali", "45.74805",
                  "usa i gradi più decimali");
    line = list.nextLine();
    list.labelled(lblDeclinazione, txtDec, line, "Declinazione O +, E -", "usa i decimali", "-20",
                  "usa i gradi più decimali");
    line = list.nextLine();
    list.labelled(lblInclinazione, txtInc, line, "Inclinazione zenitale",
                  "L'inclinazione zenitale si misura dal piano verticale : positiva se la parte "
                  "alta del  piano si allontana dall'osservatore.",
                  "25.2", "degrees from vertical line ");
    line = list.nextLine();
    list.labelled(lblLongitudine, txtLonG, line, "Longitudine O +, E -",
                  "introduci la longitudine con i decimali, se occorre", "0",
                  "la longitudine posiziona la lemniscata del tempo medio sulle ore 12 TME");
    line = list.nextLine();
    list.labelled(p_Stilo, TxtStilo, line, "Ortostilo", "magenta chiaro: valore in m o in mm",
                  ".195", "usare l'unità scelta (m o mm) con decimali");

    // The line families, with the report choices at their left. The report
    // choices that depend on the plane stay disabled until the inclination
    // is known.
    line = list.nextLine();
    list.mark(Option1, line, kFirstMark, "Option1", false);
    list.mark(OptInter, line, kSecondMark, "Option2", false);
    list.family(Ck_DayLightCurves, line, "       Linee diurne",
                "Linee diurne 23.44° rosso chiaro, 20° magenta chiaro, 11.5° ciano chiaro",
                kUnticked);
    line = list.nextLine();
    list.family(ck_Equinoziale, line, "Equinoziale", "blu chiaro", kUnticked);
    line = list.nextLine();
    list.mark(optHorae, line, kSecondMark, "Option2", false);
    list.family(chkOreAstronomiche, line, "            Rette orarie",
                "giallo o bianco, la retta del mezzogiorno si presenta in rosso scuro", kTicked);
    line = list.nextLine();
    list.family(ck_Lemniscate, line, "Lemniscata",
                "la posizione della lemniscata dipende dalla longitudine", kUnticked);
    line = list.nextLine();
    list.family(ck_Orizzonte, line, "Orizzonte", "verde scuro", kUnticked);
    line = list.nextLine();
    list.mark(OptIta, line, kSecondMark, "Option2", true);
    list.family(ck_Italiche, line, "            Ore italiche", "", kUnticked);
    line = list.nextLine();
    list.mark(OptBab, line, kSecondMark, "Option2", true);
    list.family(ck_babiloniche, line, "     Ore babiloniche", "", kUnticked);
    line = list.nextLine();
    list.mark(OptTEMP, line, kSecondMark, "Option2", true);
    list.family(ckTemp, line, "Ore temporarie", "", kUnticked);
    line = list.nextLine();
    list.family(ck_Triangolo, line, "Triangolo dello stilo",
                "assostilo ( blue chiaro), ortostilo (magenta chiaro), sottostilare (giallo "
                "chiaro)",
                kUnticked);
    line = list.nextLine();
    list.family(ck_Etna, line, "Ora vera del fuso orario",
                "Ora vera del meridiano dell'Europa Centrale", kUnticked);
    line = list.nextLine();
    list.family(ck_Sustilare, line, "Sustilare", "blu chiaro", kTicked);

    // The transform button takes two lines for its long caption; only one of
    // the two buttons shows at a time.
    line = list.nextLine(2);
    list.button(cmdTrasforma, line + 15, kMargin, kFullWidth, 2 * kPitch - 30,
                "Trasforma in quadrante verticale equivalente");
    line = list.nextLine();
    list.button(cmdEqui, line + 15, kMargin, kFullWidth, kBoxHeight, "Grafica analitica");
    cmdEqui.setVisible(false);

    // Hour subdivision, the four chosen lines and the lines of the tables.
    line = list.nextLine();
    list.labelled(LblHour, TxtFraz, line, "Frazione di ora",
                  "1 per le ore, 2 per le mezze, 4 per i quarti", "2",
                  "1 per le ore, 2 per le mezze, 4 per i quarti");
    line = list.nextLine();
    list.labelled(lblX0, txtX0, line, "I retta :              x0 =", "", "-0.5", "x0");
    line = list.nextLine();
    list.labelled(lblY0, txtY0, line, "II retta :             y0 =", "", "0.4", "y0");
    line = list.nextLine();
    list.labelled(lblX1, txtX1, line, "III retta :            x1 = ", "", "0.6", "x1");
    line = list.nextLine();
    list.labelled(lblY1, txtY1, line, "IV retta :           y1 =", "", "-0.8", "y1");
    line = list.nextLine();
    list.labelled(lblEqx, txtEqx, line, "Ascissa equinoziale", "rappresenta la retta  x = x2",
                  "0.6", "x2");
    line = list.nextLine();
    list.labelled(lblEqy, txtEqy, line, "Ordinata equinoziale", "rappresenta la retta y = y2", "0",
                  "y2");
    line = list.nextLine();
    list.labelled(lblSusx, txtSusx, line, "Ascissa retta sustilare", "rappresenta la retta x = x3",
                  "-0.5", "x3");
    line = list.nextLine();
    list.labelled(lblSusy, txtSusy, line, "Ordinata retta sustilare", "rappresenta la retta y = y3",
                  "-0.8", "y3");
    line = list.nextLine();
    list.labelled(lblOriz, txtOriz, line, "Ordinata orizzonte", "", "0", "y");
    lblOriz.setBackColour(QBColor(12));  // red
    line = list.nextLine();
    list.labelled(lblMinus, txtMinus, line, "Limite min linea diurna", "ascissa minima", "-1",
                  "x4");
    line = list.nextLine();
    list.labelled(lblMax, txtMax, line, "Limite max linea diurna", "ascissa massima", "1", "x5");

    // The optional position and day line.
    line = list.nextLine();
    list.label(lblAO, line, kMargin, 300, "AO", "Angolo orario");
    list.box(txtAO, line, 345, 540, "-15");
    list.label(lblDelta, line, 945, 450, "Delta", "declinazione della linea diurna opzionale");
    list.box(txtDelta, line, 1410, 540, "23.445");

    // Numerals, sampling step, zodiac.
    line = list.nextLine();
    list.box(txtNumbersize, line, kMargin, 420, ".03", "altezza del carattere");
    list.check(ckRomani, line, 510, 1440, "Numeri Romani", "", kUnticked, Alignment::Right);
    line = list.nextLine();
    list.box(txtArabi, line, kMargin, 420, ".03", "altezza del carattere");
    list.check(ckArabi, line, 480, 690, "Arabi", "", kUnticked, Alignment::Right);
    list.label(lbl_Definizione, line, 1200, 345, "Def", "numeri minori di 1, numbers < 1");
    list.box(txtDensity, line, 1560, 390, ".005",
             "più è piccolo meglio definisce - the lower the better");
    line = list.nextLine();
    list.check(ckFunzione, line, kMargin, 360, "F", "", kUnticked);
    ckFunzione.setBackColour(QBColor(14));  // yellow
    list.check(ckZodiac, line, 420, 960, "Zodiaco", "", kUnticked);
    list.box(txtZodiacsize, line, 1410, 540, "0.02", "altezza del simbolo");

    // Asr, axes, azimuths; the Qibla and its place on two lines.
    line = list.nextLine();
    list.check(ckAsr, line, kMargin, 600, "Asr", "Asr, ora della preghiera islamica omonima",
               kUnticked);
    list.check(ckAssi, line, 675, 600, "Assi", "", kTicked);
    list.check(ckAz, line, 1320, 630, "Az", "rette azimutali", kUnticked);
    line = list.nextLine();
    list.check(CkQibla, line, kMargin, 420, "Q",
               "Qibla : i valori inseriti sono quelli della Mecca, centro spirituale "
               "dell'Islam: verde brillante",
               kTicked);
    CkQibla.setBackColour(QBColor(2));   // green
    CkQibla.setForeColour(QBColor(15));  // white
    list.label(lblQlat, line, 540, 510, "Lat.");
    list.box(txtQlat, line, 1110, 840, "21.42527");
    line = list.nextLine();
    list.label(lblQlon, line, 540, 510, "Lon.");
    list.box(txtQlon, line, 1110, 840, "-39.81638");

    // The hour range of the Italic, Babylonian and temporary hours.
    const std::string hourTip = "adeguare il valore al tipo di ora: italica o babilonica";
    line = list.nextLine();
    list.labelled(Orainizilale, TxtInizio, line, "Ora iniziale", hourTip, "6.5", hourTip);
    line = list.nextLine();
    list.labelled(Orafinale, TxtFine, line, "finale", hourTip, "17.5", hourTip);

    line = list.nextLine();
    list.check(ckAlt, line, kMargin, 1170, "Almucantarat", "", kUnticked);
    ckAlt.setBackColour(QBColor(4));  // dark red
    list.check(ChCentimetro, line, 1260, 690, "mm",
               "dopo avere cliccato si debbono usare solo  misure in millimetri", kUnticked);
    line = list.nextLine();
    list.check(CkUNI, line, kMargin, kFullWidth, "Meridiane Universali",
               "Usare la txtbox sottostilo per allungare lo stilo polare ", kUnticked,
               Alignment::Right);

    // The world: the position button, the map and the cities.
    line = list.nextLine();
    list.check(punto, line, kMargin, 330, "P", "", kUnticked);
    punto.setBackColour(QBColor(12));  // red
    punto.setForeColour(QBColor(15));  // white
    list.check(ck_inv, line, 405, 570, "Inv", "inversion of the map", kUnticked);
    list.label(lblFiltro, line, 1020, 450, "Filter");
    list.box(Filtertxt, line, 1500, 450, ".2", "filter, filtro, filtre");

    constexpr int kCountryGroup = 990;
    const int group = list.nextBlock(kCountryGroup + 30);
    list.place(LabelCombo, 15, group, 1950, kCountryGroup);
    LabelCombo.setCaption("Country");
    LabelCombo.setBackColour(RGB(255, 128, 0));  // orange
    list.button(cmdStati, group + 30, 1035, 870, kBoxHeight, "Load..");
    list.place(cmbStati, 90, group + 30 + 330, 1815, kBoxHeight);
    cmbStati.setEnabled(false);
    list.button(cmdPlot, group + 30 + 2 * 330, 1035, 870, kBoxHeight, "Plot");
    cmdPlot.setEnabled(false);

    line = list.nextLine();
    list.box(txtEAST, line, kMargin, 360, "50", "limite est- min 0");
    list.box(txtWest, line, 420, 420, "150", "limite ovest - max 163");
    list.label(LabSUS, line, 900, 660, "Sottostilo", "misurato dal piede (prolungamento)");
    list.box(txtSUBSTYLE, line, 1590, 360, "0");
}

}  // namespace merivane
