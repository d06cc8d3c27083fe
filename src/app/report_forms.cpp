/*
 * Builds the nine report windows on ReportWindow. Each constructor hands the base its name,
 * caption, design size and start mode, then binds its print menu to its own click handler. That
 * handler passes runPrintMenu the printer twin to run when the window shows no report. Form2 and
 * Form10 pick their twin only at click time: Form2 by the table tableOfBoxes_ answers, Form10 by
 * dati_.QuadranteTrasformato. Twins are std::function hooks that the reports connect, and an
 * unconnected one is skipped.
 */
#include "app/report_forms.h"

#include "app/dati_quadrante.h"

namespace merivane {

namespace {

using Start = ReportWindow::Start;

// The click captures the window's this; the menu is a member of the same window, so it lives no
// longer than the window it calls back.
void SetUpPrintMenu(MenuItem& menu, std::function<void()> click) {
    menu.setCaption(ReportWindow::kPrintMenuCaption);
    menu.onClick = std::move(click);
}

// Calling an empty std::function throws bad_function_call, so an unconnected twin is tested first
// and the menu then does nothing.
void RunTwin(const std::function<void()>& twin) {
    if (twin) {
        twin();
    }
}

}  // namespace

Form1::Form1(Dizionario& dizionario)
    : ReportWindow(dizionario, "Form1", "1)  Dati fondamentali del quadrante", 11895, 10710,
                   Start::ReloadEmpty) {
    // ReloadEmpty: each screen report starts in an emptied window rather than below the last one.
    SetUpPrintMenu(menuFond, [this] { menuFond_Click(); });
}

void Form1::menuFond_Click() {
    runPrintMenu(StampaDatiFondamentali);
}

// PrintBelow keeps earlier reports above the new one; tableOfBoxes is stored, not called, so the
// table is chosen from the boxes as they stand at the click.
Form2::Form2(Dizionario& dizionario, std::function<HourLineTable()> tableOfBoxes)
    : ReportWindow(dizionario, "Form2",
                   "2)  Coordinate cartesiane degli intercetti delle linee orarie con rette a "
                   "piacere - diurne come lunghezze d'ombra",
                   13530, 10710, Start::PrintBelow),
      tableOfBoxes_(std::move(tableOfBoxes)) {
    SetUpPrintMenu(mnuPrinta, [this] { mnuPrinta_Click(); });
}

void Form2::mnuPrinta_Click() {
    // runPrintMenu calls this lambda only when the window shows no report, so tableOfBoxes_ is
    // asked only then; unlike the twins it is called unchecked and must be set.
    runPrintMenu([this] {
        // Each of the three answers has its own twin; for example, a LatitudeZero answer runs
        // StampaOrarieLatZero, and an unconnected twin for that answer prints nothing.
        switch (tableOfBoxes_()) {
            case HourLineTable::LatitudeZero:
                RunTwin(StampaOrarieLatZero);
                break;
            case HourLineTable::Vertical:
                RunTwin(StampaOrarieVerticale);
                break;
            case HourLineTable::Inclined:
                RunTwin(StampaOrarieInclinato);
                break;
        }
    });
}

Form3::Form3(Dizionario& dizionario)
    : ReportWindow(dizionario, "Form3",
                   "3)  Coordinate degli  intercetti delle rette temporarie con rette a scelta",
                   10695, 8055, Start::ReloadEmpty) {
    SetUpPrintMenu(mnustampat, [this] { mnustampat_Click(); });
}

void Form3::mnustampat_Click() {
    runPrintMenu(StampaCoordinateTemporarie);
}

Form4::Form4(Dizionario& dizionario)
    : ReportWindow(dizionario, "Form4",
                   "4)  Ore babiloniche: coordinate degli intercetti delle linee diurne con le "
                   "rette orarie",
                   11310, 10710, Start::ReloadEmpty) {
    SetUpPrintMenu(mnubabprint, [this] { mnubabprint_Click(); });
}

void Form4::mnubabprint_Click() {
    runPrintMenu(StampaCoordinateBabiloniche);
}

Form6::Form6(Dizionario& dizionario)
    : ReportWindow(dizionario, "Form6",
                   "6)  Coordinate cartesiane degli intercetti delle ore astronomiche con le "
                   "linee dei solstizi",
                   11685, 10290, Start::ReloadEmpty) {
    SetUpPrintMenu(mnu_Print, [this] { mnu_Print_Click(); });
}

void Form6::mnu_Print_Click() {
    runPrintMenu(StampaTrigonometriaSferica);
}

Form7::Form7(Dizionario& dizionario)
    : ReportWindow(dizionario, "Form7",
                   " 7)  Coordinate cartesiane degli intercetti delle linee orarie con le linee "
                   "diurne",
                   9900, 10710, Start::PrintBelow) {
    SetUpPrintMenu(menustampa, [this] { menustampa_Click(); });
}

void Form7::menustampa_Click() {
    runPrintMenu(StampaGeometriaAnalitica);
}

Form8::Form8(Dizionario& dizionario)
    : ReportWindow(dizionario, "Form8",
                   "8)  Coordinate cartesiane delle linee diurne a varie declinazioni", 10905,
                   10710, Start::PrintBelow) {
    SetUpPrintMenu(menuprinta, [this] { menuprinta_Click(); });
}

void Form8::menuprinta_Click() {
    runPrintMenu(StampaCoordinateLineeDiurne);
}

Form9::Form9(Dizionario& dizionario)
    : ReportWindow(dizionario, "Form9",
                   "9)  Ore italiche: coordinate degli intercetti delle linee diurne con le "
                   "rette orarie",
                   10575, 9975, Start::ReloadEmpty) {
    SetUpPrintMenu(mnuStammpa, [this] { mnuStammpa_Click(); });
}

void Form9::mnuStammpa_Click() {
    runPrintMenu(StampaCoordinateItaliche);
}

// The last argument opens Form10 centred; dati_ is a reference, so the dial state must outlive the
// window, and it is read at each click, not at construction.
Form10::Form10(Dizionario& dizionario, const DatiQuadrante& dati)
    : ReportWindow(dizionario, "Form10",
                   "10)  Dati del quadrante equivalente verticale con stesso angolo sustilare",
                   8670, 7815, Start::ReloadEmpty, /*centred=*/true),
      dati_(dati) {
    SetUpPrintMenu(mnuDatiQ, [this] { mnuDatiQ_Click(); });
}

void Form10::mnuDatiQ_Click() {
    runPrintMenu([this] {
        // Only the value 1 selects the equivalent dial's data; 0 or any other value prints the
        // fundamental data.
        if (dati_.QuadranteTrasformato == 1) {
            RunTwin(StampaDatiQuadranteEquivalente);
        } else {
            RunTwin(StampaDatiFondamentali);
        }
    });
}

}  // namespace merivane
