#pragma once
// frmDeclin, the wall-declination board: a modal dialog that shows the
// place's latitude and longitude in decimal degrees and in degrees, minutes
// and seconds and keeps the two forms in step ("Tavola di conversione"),
// computes from a date, a time in universal time, a time zone and an angle
// measured against the wall the sun's data and the wall's declination
// ("Tavola di declinazione", "Esegui"), hands the place back to the main
// window and opens the instructions. Every opening starts afresh from the
// main window's place and the clock; closing it forgets what was typed.

#include <optional>
#include <string>

#include "declination/eq_tempo.h"
#include "declination/wall_declination.h"
#include "ui/check_box.h"
#include "ui/command_button.h"
#include "ui/container.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/option_button.h"
#include "ui/text_box.h"

namespace merivane {

class Session;
class frmInfoDec;

// The refusals of the board's own boxes, in Italian; the dictionary gives
// them in the chosen language. The place's boxes take the main window's
// (kLatitudeRefused, kLongitudeRefused).
inline constexpr char kInstantRefused[] = "Data o ora non valida";
inline constexpr char kAngleRefused[] = "Angolo az non valido";
inline constexpr char kZoneRefused[] = "Fuso orario non valido";
// Where the main window's longitude holds no number, or one that puts the
// hour angle made from it (MainWindowHourAngle) beyond what the main window
// takes, that hour angle cannot be handed on, nor the sun's declination
// without it.
inline constexpr char kMainLongitudeRefused[] =
    "Longitudine del menu principale non valida: declinazione e angolo orario del Sole non "
    "trasferiti";

class frmDeclin : public Form {
public:
    // `instructions` is the window "Info" shows.
    frmDeclin(Session& app, frmInfoDec& instructions);

    Frame Frame2{*this, "Frame2"};
    OptionButton optModoDec{*this, "optModoDec"};
    OptionButton OptModoSess{*this, "OptModoSess"};
    Label lblLAT{*this, "lblLAT"};
    TextBox txtLAT{*this, "txtLAT"};
    CommandButton cmdSign_0{*this, "cmdSign"};
    TextBox txtLatG{*this, "txtLatG"};
    TextBox txtLatP{*this, "txtLatP"};
    TextBox txtLATS{*this, "txtLATS"};
    Label lblLON{*this, "lblLON"};
    TextBox txtLON{*this, "txtLON"};
    CommandButton cmdSign_1{*this, "cmdSign"};
    TextBox txtLonG{*this, "txtLonG"};
    TextBox txtLonP{*this, "txtLonP"};
    TextBox txtLonS{*this, "txtLonS"};
    CommandButton cmdTrans{*this, "cmdTrans"};
    CommandButton cmdExit{*this, "cmdExit"};

    Frame Frame1{*this, "Frame1"};
    Label Label1{*this, "Label1"};
    TextBox txtDay{*this, "txtDay"};
    TextBox txtMonth{*this, "txtMonth"};
    TextBox txtYear{*this, "txtYear"};
    Label lblTime{*this, "lblTime"};
    TextBox txtHH{*this, "txtHH"};
    TextBox txtMM{*this, "txtMM"};
    TextBox txtSS{*this, "txtSS"};
    Label lblAng{*this, "lblAng"};
    TextBox txtAngle{*this, "txtAngle"};
    CommandButton cmdInfo{*this, "cmdInfo"};
    Label lblFuso{*this, "lblFuso"};
    TextBox TxtFuso{*this, "TxtFuso"};
    CheckBox ckDst{*this, "ckDst"};
    CommandButton cmdCalcola{*this, "cmdCalcola"};
    Label Label2{*this, "Label2"};
    TextBox txtResult{*this, "txtResult"};

    // What the last computation left for the report (zero after each load).
    RisultatiEqTempo risultati;
    // The report's line end, set before each computation.
    std::string FineRiga;

    // The sign button of a coordinate: 0 latitude, 1 longitude.
    CommandButton& cmdSign(int index) { return index == 0 ? cmdSign_0 : cmdSign_1; }

    void optModoDec_Click();
    void OptModoSess_Click();
    void cmdSign_Click(int index);
    void cmdTrans_Click();
    void cmdInfo_Click();
    void cmdCalcola_Click();
    void cmdExit_Click();
    // "Esegui": the sun and the wall's declination for the typed place,
    // instant and angle, into the result box and the main window's txtDelta
    // and txtAO (MainWindowHourAngle). What measure() refuses is told with
    // one message and changes nothing. A sun below the horizon casts no
    // shadow to measure: the report says so in place of the wall's
    // declination, and the main window's boxes stay as they were. So do they
    // where the main window's longitude, from which txtAO is made, holds no
    // number, or where the hour angle is beyond what the main window takes
    // (MainWindowTakes): the report is shown and the user is told once,
    // naming the main window's longitude where it holds no number or one
    // beyond that bound, else the board's longitude, as "Trasferisci" does.
    void Declinazione();

protected:
    void Form_Load() override;

private:
    // The main window's txtAO holds the sun's hour angle at the meridian of
    // longitude 0, from which "P" subtracts txtLonG: the local hour angle
    // (degrees, afternoon positive) plus the main window's longitude
    // (degrees, west positive), so that "P" marks the sun measured.
    static double MainWindowHourAngle(double localHourAngle, double mainWindowLongitude);
    // Whether the main window takes the number from the board: one of 1e300
    // in magnitude at most, far below the range of a number, so that the
    // main window's own sums of such numbers (an hour angle less the
    // longitude) stay within it. Both commands hand on no other.
    static bool MainWindowTakes(double value);

    // The board's boxes as "Esegui" reads them and what it computes of them.
    struct Measurement {
        DeclinationInputs inputs;
        SunAtInstant sun;
        DeclinationSolution solution;
    };
    // Reads the boxes and computes the sun and the wall. Where a box is
    // refused (refusal()), the instant is not one of the calendar, or a
    // box's value leaves a number of the result beyond the range of a
    // number (NotFiniteInput), the user is told one message naming the box
    // and nothing is returned: the board cannot compute with its boxes, and
    // neither command takes them. Writes nothing.
    std::optional<Measurement> measure();

    // The local hour angle (degrees) of the last "Esegui" since the board
    // was loaded; "Trasferisci" writes it again for the longitude it hands
    // over.
    std::optional<double> measuredHourAngle;

    // The boxes of one coordinate: decimal, sign, degrees, minutes, seconds.
    struct Coordinate {
        TextBox& decimal;
        CommandButton& sign;
        TextBox& degrees;
        TextBox& minutes;
        TextBox& seconds;
    };
    Coordinate latitude() { return {txtLAT, cmdSign_0, txtLatG, txtLatP, txtLATS}; }
    Coordinate longitude() { return {txtLON, cmdSign_1, txtLonG, txtLonP, txtLonS}; }

    // What refuses a command of the board before measure() reads the boxes,
    // in Italian: the first of its boxes that holds no number a double holds (the place, in the
    // form the mode takes it in, then the date and time, the angle and the zone), else a latitude
    // that names no place; nullptr when the boxes may be read. Each refusal names its box.
    const char* refusal();

    void layOut();
    void connectHandlers();
    void connectCoordinate(const Coordinate& coordinate);
    // Decimal to sexagesimal: the sign button and the three magnitudes. A
    // decimal box that holds no number leaves them as they are.
    static void showSexagesimal(const Coordinate& coordinate);
    // Sexagesimal to decimal, with five decimals. Throws RunTimeError where a
    // part holds no number or the sum none that a double holds; the decimal
    // box then stays as it was.
    static void showDecimal(const Coordinate& coordinate);
    // The decimal text of the sexagesimal boxes; throws as showDecimal does.
    static std::string decimalOf(const Coordinate& coordinate);
    void setDecimalMode(bool decimal);
    void fillDateAndTime();

    Session& app_;
    frmInfoDec& instructions_;
};

}  // namespace merivane
