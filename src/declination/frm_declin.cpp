#include "declination/frm_declin.h"

#include <cmath>
#include <optional>
#include <utility>

#include "app/impossible_place.h"
#include "app/session.h"
#include "declination/angle_conversions.h"
#include "declination/frm_info_dec.h"
#include "runtime/angle_helpers.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"
#include "runtime/run_time_error.h"
#include "ui/platform.h"

namespace merivane {

namespace {

constexpr Rgb kWhite = 0xFFFFFF;
// The button face of the desktop's dialogs, behind a box that takes no input.
constexpr Rgb kButtonFace = 0xF0F0F0;

void SetAvailable(TextBox& box, bool available) {
    box.setEnabled(available);
    box.setBackColour(available ? kWhite : kButtonFace);
}

// A number as the coordinate boxes show it: "." as the separator, no blank
// before it, up to 15 significant digits (45 gives 45, -45.5 gives -45.5).
std::string PlainNumber(double x) {
    return JoinedNumber(x, '.');
}

}  // namespace

frmDeclin::frmDeclin(Session& app, frmInfoDec& instructions)
    : Form("frmDeclin", "Utility board - Outils - Strumenti - Herramientas"),
      app_(app),
      instructions_(instructions) {
    setBorder(FormBorder::FixedDialog);
    setPlacement(FormPlacement::CentreScreen);
    setClientSize(6915, 6570);
    layOut();
    connectHandlers();
}

void frmDeclin::connectHandlers() {
    optModoDec.onClick = [this] { optModoDec_Click(); };
    OptModoSess.onClick = [this] { OptModoSess_Click(); };
    cmdSign_0.onClick = [this] { cmdSign_Click(0); };
    cmdSign_1.onClick = [this] { cmdSign_Click(1); };
    cmdTrans.onClick = [this] { cmdTrans_Click(); };
    cmdInfo.onClick = [this] { cmdInfo_Click(); };
    cmdCalcola.onClick = [this] { cmdCalcola_Click(); };
    cmdExit.onClick = [this] { cmdExit_Click(); };
    connectCoordinate(latitude());
    connectCoordinate(longitude());
    txtAngle.onKeyPress = [](int& key) { key = SoloNumeri(key, true); };
}

void frmDeclin::connectCoordinate(const Coordinate& c) {
    c.decimal.onKeyPress = [](int& key) { key = SoloNumeri(key, true); };
    c.decimal.onLostFocus = [c] { showSexagesimal(c); };
    c.decimal.onGotFocus = [&box = c.decimal] { box.selectAll(); };
    for (TextBox* part : {&c.degrees, &c.minutes, &c.seconds}) {
        part->onKeyPress = [](int& key) { key = SoloNumeri(key, false); };
        part->onLostFocus = [c] { showDecimal(c); };
        part->onGotFocus = [part] { part->selectAll(); };
    }
}

void frmDeclin::Form_Load() {
    risultati = RisultatiEqTempo{};
    measuredHourAngle.reset();
    app_.dizionario.TraduciForm(*this, app_.dizionario.NomeDizionario);
    optModoDec_Click();
    txtLAT.setText(app_.mdiForm1.txtLAT.text());
    txtLON.setText(app_.mdiForm1.txtLonG.text());
    showSexagesimal(latitude());
    showSexagesimal(longitude());
    fillDateAndTime();
}

// One reading of the clock, in universal time, as the boxes are labelled:
// the whole date and time belong to one instant.
void frmDeclin::fillDateAndTime() {
    const ClockTime now = app_.platform().nowUtc();
    txtDay.setText(std::to_string(now.day));
    txtMonth.setText(std::to_string(now.month));
    txtYear.setText(std::to_string(now.year));
    txtHH.setText(std::to_string(now.hour));
    txtMM.setText(std::to_string(now.minute));
    txtSS.setText(std::to_string(now.second));
}

void frmDeclin::showSexagesimal(const Coordinate& c) {
    const BoxNumber decimal(c.decimal.text());
    if (!decimal.readable()) {
        return;
    }
    const double value = decimal.value();
    double degrees = 0;
    double minutes = 0;
    double seconds = 0;
    GradiDecToSex(value, degrees, minutes, seconds);
    // The seconds show four decimals: where they round to 60 the minutes
    // take them.
    const Sexagesimal shown =
        CarryRoundedSeconds({std::fabs(degrees), std::fabs(minutes), std::fabs(seconds)}, 4);
    c.sign.setCaption(value < 0 ? "-" : "+");
    c.degrees.setText(PlainNumber(shown.whole));
    c.minutes.setText(PlainNumber(shown.minutes));
    c.seconds.setText(Format(shown.seconds, "0.0000"));
}

void frmDeclin::showDecimal(const Coordinate& c) {
    c.decimal.setText(decimalOf(c));
}

std::string frmDeclin::decimalOf(const Coordinate& c) {
    return GradiSexToDec(c.sign.caption(), Val(c.degrees.text()), Val(c.minutes.text()),
                         Val(c.seconds.text()));
}

const char* frmDeclin::refusal() {
    const auto holdsNumber = [](const TextBox& box) { return BoxNumber(box.text()).readable(); };
    // In sexagesimal mode the decimal box holds the last conversion of the
    // parts typed; it is not theirs where that conversion failed.
    const auto converts = [](const Coordinate& c) {
        try {
            decimalOf(c);
            return true;
        } catch (const RunTimeError&) {
            return false;
        }
    };
    const bool sexagesimal = OptModoSess.value();
    const std::pair<Coordinate, const char*> place[] = {{latitude(), kLatitudeRefused},
                                                        {longitude(), kLongitudeRefused}};
    for (const auto& [coordinate, refused] : place) {
        if (!holdsNumber(coordinate.decimal) || (sexagesimal && !converts(coordinate))) {
            return refused;
        }
    }
    for (const TextBox* box : {&txtDay, &txtMonth, &txtYear, &txtHH, &txtMM, &txtSS}) {
        if (!holdsNumber(*box)) {
            return kInstantRefused;
        }
    }
    if (!holdsNumber(txtAngle)) {
        return kAngleRefused;
    }
    if (!holdsNumber(TxtFuso)) {
        return kZoneRefused;
    }
    return IsPlaceLatitude(BoxNumber(txtLAT.text())) ? nullptr : kLatitudeRefused;
}

void frmDeclin::setDecimalMode(bool decimal) {
    for (TextBox* box : {&txtLAT, &txtLON}) {
        SetAvailable(*box, decimal);
    }
    for (TextBox* box : {&txtLatG, &txtLatP, &txtLATS, &txtLonG, &txtLonP, &txtLonS}) {
        SetAvailable(*box, !decimal);
    }
}

void frmDeclin::optModoDec_Click() {
    setDecimalMode(true);
    try {
        txtLAT.setFocus();
    } catch (const RunTimeError&) {
        // The board is loading and not visible yet: the focus comes with the
        // first show.
    }
}

void frmDeclin::OptModoSess_Click() {
    setDecimalMode(false);
    txtLatG.setFocus();
}

void frmDeclin::cmdSign_Click(int index) {
    const Coordinate c = index == 0 ? latitude() : longitude();
    c.sign.setCaption(c.sign.caption() == "+" ? "-" : "+");
    const double sign = c.sign.caption() == "+" ? 1 : -1;
    c.decimal.setText(PlainNumber(std::fabs(Val(c.decimal.text())) * sign));
}

void frmDeclin::cmdTrans_Click() {
    // Boxes the board cannot compute with leave the main window as it is.
    const std::optional<Measurement> m = measure();
    if (!m) {
        return;
    }
    // The sun measured keeps its hour angle at the main window's new
    // longitude.
    const double longitude = m->inputs.longitude;
    const std::optional<double> hourAngle =
        measuredHourAngle ? std::optional(MainWindowHourAngle(*measuredHourAngle, longitude))
                          : std::nullopt;
    if (!MainWindowTakes(longitude) || (hourAngle && !MainWindowTakes(*hourAngle))) {
        TellRefusal(app_.platform(), TranslatorOf(app_), kLongitudeRefused);
        return;
    }
    app_.mdiForm1.txtLAT.setText(txtLAT.text());
    app_.mdiForm1.txtLonG.setText(txtLON.text());
    if (hourAngle) {
        app_.mdiForm1.txtAO.setText(Str(*hourAngle));
    }
}

void frmDeclin::cmdInfo_Click() {
    instructions_.show(true);
}

void frmDeclin::cmdCalcola_Click() {
    FineRiga = "\r\n";
    Declinazione();
}

void frmDeclin::cmdExit_Click() {
    unload();
}

}  // namespace merivane
