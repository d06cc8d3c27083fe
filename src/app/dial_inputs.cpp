#include "app/dial_inputs.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "app/mdi_form1.h"
#include "runtime/number_reader.h"

namespace merivane {

BoxNumber::BoxNumber(std::string text) : text_(std::move(text)) {
    try {
        value_ = Val(text_);
    } catch (const RunTimeError& failure) {
        failure_ = failure;
    }
}

double BoxNumber::value() const {
    if (failure_) {
        throw *failure_;
    }
    return value_;
}

double DialInputs::northernLatitude() const {
    return std::fabs(latitude.value());
}

namespace {

// Which box of the main window stands behind each field of the record.
struct TextField {
    BoxNumber DialInputs::*field;
    TextBox MDIForm1::*box;
};
struct StateField {
    BoxState DialInputs::*field;
    CheckBox MDIForm1::*box;
};

const TextField kTextFields[] = {
    {&DialInputs::latitude, &MDIForm1::txtLAT},
    {&DialInputs::longitude, &MDIForm1::txtLonG},
    {&DialInputs::declination, &MDIForm1::txtDec},
    {&DialInputs::inclination, &MDIForm1::txtInc},
    {&DialInputs::orthostyle, &MDIForm1::TxtStilo},
    {&DialInputs::horizon, &MDIForm1::txtOriz},
    {&DialInputs::substyle, &MDIForm1::txtSUBSTYLE},
    {&DialInputs::sunDeclination, &MDIForm1::txtDelta},
    {&DialInputs::hourAngle, &MDIForm1::txtAO},
    {&DialInputs::hourFraction, &MDIForm1::TxtFraz},
    {&DialInputs::firstHour, &MDIForm1::TxtInizio},
    {&DialInputs::lastHour, &MDIForm1::TxtFine},
    {&DialInputs::frameX0, &MDIForm1::txtX0},
    {&DialInputs::frameY0, &MDIForm1::txtY0},
    {&DialInputs::frameX1, &MDIForm1::txtX1},
    {&DialInputs::frameY1, &MDIForm1::txtY1},
    {&DialInputs::dotSpacing, &MDIForm1::txtDensity},
    {&DialInputs::romanSize, &MDIForm1::txtNumbersize},
    {&DialInputs::arabicSize, &MDIForm1::txtArabi},
    {&DialInputs::zodiacSize, &MDIForm1::txtZodiacsize},
    {&DialInputs::qiblaLatitude, &MDIForm1::txtQlat},
    {&DialInputs::qiblaLongitude, &MDIForm1::txtQlon},
    {&DialInputs::equinoctialX2, &MDIForm1::txtEqx},
    {&DialInputs::equinoctialY2, &MDIForm1::txtEqy},
    {&DialInputs::substyleX3, &MDIForm1::txtSusx},
    {&DialInputs::substyleY3, &MDIForm1::txtSusy},
    {&DialInputs::tableFirstAbscissa, &MDIForm1::txtMinus},
    {&DialInputs::tableLastAbscissa, &MDIForm1::txtMax},
    {&DialInputs::firstPlace, &MDIForm1::txtEAST},
    {&DialInputs::lastPlace, &MDIForm1::txtWest},
    {&DialInputs::outlineFilter, &MDIForm1::Filtertxt},
};

const StateField kStateFields[] = {
    {&DialInputs::hourLines, &MDIForm1::chkOreAstronomiche},
    {&DialInputs::dayLines, &MDIForm1::Ck_DayLightCurves},
    {&DialInputs::italicHours, &MDIForm1::ck_Italiche},
    {&DialInputs::babylonianHours, &MDIForm1::ck_babiloniche},
    {&DialInputs::temporaryHours, &MDIForm1::ckTemp},
    {&DialInputs::equinoctial, &MDIForm1::ck_Equinoziale},
    {&DialInputs::horizonLine, &MDIForm1::ck_Orizzonte},
    {&DialInputs::analemma, &MDIForm1::ck_Lemniscate},
    {&DialInputs::substyleLine, &MDIForm1::ck_Sustilare},
    {&DialInputs::styleTriangle, &MDIForm1::ck_Triangolo},
    {&DialInputs::zoneTime, &MDIForm1::ck_Etna},
    {&DialInputs::qibla, &MDIForm1::CkQibla},
    {&DialInputs::almucantars, &MDIForm1::ckAlt},
    {&DialInputs::azimuths, &MDIForm1::ckAz},
    {&DialInputs::asr, &MDIForm1::ckAsr},
    {&DialInputs::romanNumerals, &MDIForm1::ckRomani},
    {&DialInputs::arabicNumerals, &MDIForm1::ckArabi},
    {&DialInputs::zodiac, &MDIForm1::ckZodiac},
    {&DialInputs::axes, &MDIForm1::ckAssi},
    {&DialInputs::alternative, &MDIForm1::ckFunzione},
    {&DialInputs::optionalPosition, &MDIForm1::punto},
    {&DialInputs::universal, &MDIForm1::CkUNI},
    {&DialInputs::millimetres, &MDIForm1::ChCentimetro},
    {&DialInputs::inverted, &MDIForm1::ck_inv},
};

template <typename Field, typename Table>
const auto& RowOf(const Table& table, Field field) {
    for (const auto& row : table) {
        if (row.field == field) {
            return row;
        }
    }
    throw std::logic_error("a record field without a box");
}

}  // namespace

DialInputs ReadDialInputs(const MDIForm1& f) {
    DialInputs in;
    for (const TextField& row : kTextFields) {
        in.*row.field = BoxNumber((f.*row.box).text());
    }
    for (const StateField& row : kStateFields) {
        in.*row.field = BoxState((f.*row.box).value());
    }
    in.country = f.cmbStati.text();
    return in;
}

void WriteDialInput(MDIForm1& f, DialInputs& in, BoxNumber DialInputs::*box,
                    const std::string& text) {
    TextBox& control = f.*RowOf(kTextFields, box).box;
    control.setText(text);
    in.*box = BoxNumber(control.text());
}

void WriteDialInput(MDIForm1& f, DialInputs& in, BoxState DialInputs::*box, int state) {
    CheckBox& control = f.*RowOf(kStateFields, box).box;
    control.setValue(state);
    in.*box = BoxState(control.value());
}

}  // namespace merivane
