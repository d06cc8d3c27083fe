#pragma once
// The nine report windows, Form1 to Form4 and Form6 to Form10, each with its
// caption, design size and print menu. A print menu prints the report its
// window shows; a window that shows none runs its printer twin (the report
// computed and printed on the printer). The twins are hooks that the reports
// connect, and a menu whose twin is not connected does nothing.

#include <functional>

#include "app/report_choices.h"
#include "app/report_window.h"
#include "ui/menu_item.h"

namespace merivane {

class Dizionario;
struct DatiQuadrante;

// Fundamental data of the dial.
class Form1 : public ReportWindow {
public:
    explicit Form1(Dizionario& dizionario);
    MenuItem menuFond{*this, "menuFond"};
    std::function<void()> StampaDatiFondamentali;
    void menuFond_Click();
};

// Hour-line intercepts with chosen lines; reports print one below the other.
class Form2 : public ReportWindow {
public:
    // A window that shows no table prints the one that suits the main
    // window's boxes as they stand: tableOfBoxes tells which.
    Form2(Dizionario& dizionario, std::function<HourLineTable()> tableOfBoxes);
    MenuItem mnuPrinta{*this, "mnuPrinta"};
    std::function<void()> StampaOrarieLatZero;
    std::function<void()> StampaOrarieVerticale;
    std::function<void()> StampaOrarieInclinato;
    void mnuPrinta_Click();

private:
    std::function<HourLineTable()> tableOfBoxes_;
};

// Temporary-hour intercepts.
class Form3 : public ReportWindow {
public:
    explicit Form3(Dizionario& dizionario);
    MenuItem mnustampat{*this, "mnustampat"};
    std::function<void()> StampaCoordinateTemporarie;
    void mnustampat_Click();
};

// Babylonian hours.
class Form4 : public ReportWindow {
public:
    explicit Form4(Dizionario& dizionario);
    MenuItem mnubabprint{*this, "mnubabprint"};
    std::function<void()> StampaCoordinateBabiloniche;
    void mnubabprint_Click();
};

// Astronomical hours on the solstice lines.
class Form6 : public ReportWindow {
public:
    explicit Form6(Dizionario& dizionario);
    MenuItem mnu_Print{*this, "mnu_Print"};
    std::function<void()> StampaTrigonometriaSferica;
    void mnu_Print_Click();
};

// Hour lines on the day lines; reports print one below the other.
class Form7 : public ReportWindow {
public:
    explicit Form7(Dizionario& dizionario);
    MenuItem menustampa{*this, "menustampa"};
    std::function<void()> StampaGeometriaAnalitica;
    void menustampa_Click();
};

// Day lines at several declinations; reports print one below the other.
class Form8 : public ReportWindow {
public:
    explicit Form8(Dizionario& dizionario);
    MenuItem menuprinta{*this, "menuprinta"};
    std::function<void()> StampaCoordinateLineeDiurne;
    void menuprinta_Click();
};

// Italic hours.
class Form9 : public ReportWindow {
public:
    explicit Form9(Dizionario& dizionario);
    MenuItem mnuStammpa{*this, "mnuStammpa"};
    std::function<void()> StampaCoordinateItaliche;
    void mnuStammpa_Click();
};

// The equivalent vertical dial; opens centred.
class Form10 : public ReportWindow {
public:
    // A window that shows no report chooses its twin by the dial state as
    // the last computation left it.
    Form10(Dizionario& dizionario, const DatiQuadrante& dati);
    MenuItem mnuDatiQ{*this, "mnuDatiQ"};
    std::function<void()> StampaDatiQuadranteEquivalente;
    std::function<void()> StampaDatiFondamentali;
    // The report the window shows; while it shows none, the equivalent
    // dial's data if the dial is a transformed one, else the fundamental
    // data.
    void mnuDatiQ_Click();

private:
    const DatiQuadrante& dati_;
};

}  // namespace merivane
