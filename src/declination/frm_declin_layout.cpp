// The board's controls as they stand when it opens: captions, places in
// twips, containers, colours and the order in which Tab moves the focus.

#include "declination/frm_declin.h"

namespace merivane {

namespace {

constexpr int kBoxHeight = 315;
constexpr int kLabelHeight = 255;

}  // namespace

void frmDeclin::layOut() {
    // --- Conversion table, upper left ---
    Frame2.setCaption("Tavola di conversione");
    Frame2.move(120, 60, 5700, 1635);
    for (Control* control : std::initializer_list<Control*>{
             &optModoDec, &OptModoSess, &lblLAT, &txtLAT, &cmdSign_0, &txtLatG, &txtLatP, &txtLATS,
             &lblLON, &txtLON, &cmdSign_1, &txtLonG, &txtLonP, &txtLonS, &cmdTrans}) {
        control->setContainer(&Frame2);
    }
    optModoDec.setCaption("Decimale");
    optModoDec.move(240, 300, 1335, kLabelHeight);
    optModoDec.setValue(true);
    OptModoSess.setCaption("Sessagesimale");
    OptModoSess.move(1740, 300, 1695, kLabelHeight);

    // One row a coordinate: label, decimal box, sign, degrees, minutes and
    // seconds (the seconds twice as wide, with four decimals).
    struct Row {
        Label& label;
        const char* caption;
        int top;
        Coordinate boxes;
    };
    const Row rows[] = {{lblLAT, "Latitudine", 735, latitude()},
                        {lblLON, "Longitudine", 1155, longitude()}};
    for (const Row& row : rows) {
        row.label.setCaption(row.caption);
        row.label.move(120, row.top + 45, 1020, kLabelHeight);
        row.boxes.decimal.move(1170, row.top, 1125, kBoxHeight);
        row.boxes.sign.setCaption("+");
        row.boxes.sign.setFontSize(9.75);
        row.boxes.sign.move(2325, row.top, 345, kBoxHeight);
        row.boxes.degrees.move(2700, row.top, 450, kBoxHeight);
        row.boxes.minutes.move(3180, row.top, 450, kBoxHeight);
        row.boxes.seconds.move(3660, row.top, 900, kBoxHeight);
    }
    cmdSign_0.setIndex(0);
    cmdSign_1.setIndex(1);
    setDecimalMode(true);
    cmdTrans.setCaption("Trasferisci al menu principale.....");
    cmdTrans.move(4650, 660, 930, 810);

    cmdExit.setCaption("Esci");
    cmdExit.move(5940, 165, 855, 375);

    // --- Declination table, below ---
    Frame1.setCaption("Tavola di declinazione");
    Frame1.move(120, 1800, 6675, 4650);
    for (Control* control : std::initializer_list<Control*>{
             &Label1, &txtDay, &txtMonth, &txtYear, &lblTime, &txtHH, &txtMM, &txtSS, &lblAng,
             &txtAngle, &cmdInfo, &lblFuso, &TxtFuso, &ckDst, &cmdCalcola, &Label2, &txtResult}) {
        control->setContainer(&Frame1);
    }
    Label1.setCaption("Data (gg,mm,aaaa)");
    Label1.move(120, 345, 1380, kLabelHeight);
    txtDay.move(1530, 300, 405, kBoxHeight);
    txtMonth.move(1965, 300, 405, kBoxHeight);
    txtYear.move(2400, 300, 615, kBoxHeight);
    lblTime.setCaption("UT (oo,mm,ss)");
    lblTime.move(3165, 345, 1140, kLabelHeight);
    txtHH.move(4335, 300, 405, kBoxHeight);
    txtMM.move(4770, 300, 405, kBoxHeight);
    txtSS.move(5205, 300, 615, kBoxHeight);

    lblAng.setCaption("Angolo az : vedere istruzioni..");
    lblAng.setToolTip("az = 0 supplies the azimuth of the sun");
    lblAng.move(120, 795, 2400, kLabelHeight);
    txtAngle.setText("0");
    txtAngle.move(2550, 750, 855, kBoxHeight);
    cmdInfo.setCaption("Istruzioni.....");
    cmdInfo.move(3600, 735, 1455, 345);

    lblFuso.setCaption("Fuso orario");
    lblFuso.move(120, 1245, 1005, kLabelHeight);
    TxtFuso.setText("-1");
    TxtFuso.move(1140, 1200, 555, kBoxHeight);
    ckDst.setCaption("Ora legale estiva");
    ckDst.move(1860, 1230, 1815, kLabelHeight);
    cmdCalcola.setCaption("Esegui");
    cmdCalcola.move(5160, 1170, 1335, 375);

    Label2.setCaption("Risultati");
    Label2.move(120, 1680, 1200, kLabelHeight);
    txtResult.setMultiLine(true);
    txtResult.move(120, 1950, 6435, 2580);

    Control* const tabOrder[] = {
        &txtLAT,   &txtLON,    &cmdTrans,    &cmdExit,    &TxtFuso,    &cmdInfo, &txtDay,
        &txtMonth, &txtYear,   &txtAngle,    &txtResult,  &cmdCalcola, &txtHH,   &txtMM,
        &txtSS,    &cmdSign_1, &cmdSign_0,   &txtLatG,    &txtLatP,    &txtLATS, &txtLonG,
        &txtLonP,  &txtLonS,   &OptModoSess, &optModoDec, &ckDst};
    int index = 0;
    for (Control* control : tabOrder) {
        control->setTabIndex(index++);
    }
}

}  // namespace merivane
