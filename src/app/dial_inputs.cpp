/*
 * Takes a snapshot of the main window's boxes into a DialInputs record, and writes single values
 * back into the window. Two tables, one for text boxes and one for check boxes, tie each record
 * field to its control through member pointers; the latitude has a row of its own because its type
 * differs. A BoxNumber parses its text once and keeps any failure, throwing it only when the value
 * is asked for. So a snapshot always completes, and the caller can look for the first unreadable
 * box afterwards. Each write sets the control and then reads it back, so the record holds what the
 * box now shows.
 */
#include "app/dial_inputs.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "app/impossible_place.h"
#include "app/mdi_form1.h"
#include "runtime/number_reader.h"

namespace merivane {

// Parses once at construction: a failed parse is stored rather than thrown, so one box that holds
// no number does not stop the rest of the snapshot.
BoxNumber::BoxNumber(std::string text) : text_(std::move(text)) {
    try {
        value_ = Val(text_);
    } catch (const RunTimeError& failure) {
        failure_ = failure;
    }
    // The reader gives finite numbers only; a box never holds another.
    if (!failure_ && !std::isfinite(value_)) {
        // A non-finite result is turned into an Overflow failure with value 0, so it is refused
        // like text that holds no number.
        failure_ = RunTimeError(RunTimeErrorKind::Overflow, "Number not finite");
        value_ = 0;
    }
}

// Rethrows the stored parse failure on each call; callers that check readable() first avoid the
// throw.
double BoxNumber::value() const {
    if (failure_) {
        throw *failure_;
    }
    return value_;
}

// The typed latitude without its sign, whichever hemisphere was typed.
double DialInputs::northernLatitude() const {
    return latitude.magnitude();
}

namespace {

// Which box of the main window stands behind each field of the record.
template <class Box>
struct TextFieldOf {
    // Member pointer to the record field that this row fills.
    Box DialInputs::*field;
    TextBox MDIForm1::*box;
    // What tells the user that the box holds no number, naming the box.
    const char* refusal;
};
using TextField = TextFieldOf<BoxNumber>;
struct StateField {
    BoxState DialInputs::*field;
    CheckBox MDIForm1::*box;
};

// The latitude, the first box of the window.
const TextFieldOf<LatitudeBox> kLatitudeField = {&DialInputs::latitude, &MDIForm1::txtLAT,
                                                 kLatitudeRefused};

// The order of these rows sets which refusal the user sees. UnreadableBoxRefusal checks the
// latitude first, then these rows in turn, and reports the first unreadable one: with both txtDec
// and TxtStilo bad, the declination message is the one shown.
const TextField kTextFields[] = {
    {&DialInputs::longitude, &MDIForm1::txtLonG, kLongitudeRefused},
    {&DialInputs::declination, &MDIForm1::txtDec, "Declinazione non valida"},
    {&DialInputs::inclination, &MDIForm1::txtInc, "Inclinazione zenitale non valida"},
    {&DialInputs::orthostyle, &MDIForm1::TxtStilo, "Ortostilo non valido"},
    {&DialInputs::horizon, &MDIForm1::txtOriz, "Ordinata orizzonte non valida"},
    {&DialInputs::substyle, &MDIForm1::txtSUBSTYLE, "Sottostilo non valido"},
    {&DialInputs::sunDeclination, &MDIForm1::txtDelta,
     "Declinazione della linea diurna opzionale non valida"},
    {&DialInputs::hourAngle, &MDIForm1::txtAO, "Angolo orario non valido"},
    {&DialInputs::hourFraction, &MDIForm1::TxtFraz, "Frazione di ora non valida"},
    {&DialInputs::firstHour, &MDIForm1::TxtInizio, "Ora iniziale non valida"},
    {&DialInputs::lastHour, &MDIForm1::TxtFine, "Ora finale non valida"},
    {&DialInputs::frameX0, &MDIForm1::txtX0, "I retta (x0) non valida"},
    {&DialInputs::frameY0, &MDIForm1::txtY0, "II retta (y0) non valida"},
    {&DialInputs::frameX1, &MDIForm1::txtX1, "III retta (x1) non valida"},
    {&DialInputs::frameY1, &MDIForm1::txtY1, "IV retta (y1) non valida"},
    {&DialInputs::dotSpacing, &MDIForm1::txtDensity, "Definizione (Def) non valida"},
    {&DialInputs::romanSize, &MDIForm1::txtNumbersize, "Altezza dei numeri romani non valida"},
    {&DialInputs::arabicSize, &MDIForm1::txtArabi, "Altezza dei numeri arabi non valida"},
    {&DialInputs::zodiacSize, &MDIForm1::txtZodiacsize,
     "Altezza dei segni dello zodiaco non valida"},
    {&DialInputs::qiblaLatitude, &MDIForm1::txtQlat, kQiblaLatitudeRefused},
    {&DialInputs::qiblaLongitude, &MDIForm1::txtQlon, "Longitudine della Qibla non valida"},
    {&DialInputs::equinoctialX2, &MDIForm1::txtEqx, "Ascissa equinoziale non valida"},
    {&DialInputs::equinoctialY2, &MDIForm1::txtEqy, "Ordinata equinoziale non valida"},
    {&DialInputs::substyleX3, &MDIForm1::txtSusx, "Ascissa retta sustilare non valida"},
    {&DialInputs::substyleY3, &MDIForm1::txtSusy, "Ordinata retta sustilare non valida"},
    {&DialInputs::tableFirstAbscissa, &MDIForm1::txtMinus, "Limite min linea diurna non valido"},
    {&DialInputs::tableLastAbscissa, &MDIForm1::txtMax, "Limite max linea diurna non valido"},
    {&DialInputs::firstPlace, &MDIForm1::txtEAST, "Limite est dei luoghi non valido"},
    {&DialInputs::lastPlace, &MDIForm1::txtWest, "Limite ovest dei luoghi non valido"},
    {&DialInputs::outlineFilter, &MDIForm1::Filtertxt, "Filtro non valido"},
};

// Check-box rows carry no refusal, because a check box's value always reads.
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

// Finds a field's row by linear search over the table. A field with no row throws logic_error; the
// latitude is never looked up here, since it has no row in either table.
template <typename Field, typename Table>
const auto& RowOf(const Table& table, Field field) {
    for (const auto& row : table) {
        if (row.field == field) {
            return row;
        }
    }
    throw std::logic_error("a record field without a box");
}

// Writes `text` into the box behind `row` and reads it back into `in`.
template <class Box>
void WriteText(MDIForm1& f, DialInputs& in, const TextFieldOf<Box>& row, const std::string& text) {
    TextBox& control = f.*row.box;
    control.setText(text);
    // Reads the control's text back rather than storing `text`, so the record matches the box as a
    // later snapshot would read it.
    in.*row.field = Box(control.text());
}

}  // namespace

DialInputs ReadDialInputs(const MDIForm1& f) {
    DialInputs in;
    // The latitude is read from its own row, apart from the loop, because it is a LatitudeBox and
    // not a BoxNumber.
    in.latitude = LatitudeBox((f.*kLatitudeField.box).text());
    for (const TextField& row : kTextFields) {
        in.*row.field = BoxNumber((f.*row.box).text());
    }
    for (const StateField& row : kStateFields) {
        in.*row.field = BoxState((f.*row.box).value());
    }
    // The country is kept as plain text; nothing here checks it.
    in.country = f.cmbStati.text();
    return in;
}

// Returns nullptr when every text box parses; the check boxes are never refused.
const char* UnreadableBoxRefusal(const DialInputs& in) {
    if (!in.latitude.readable()) {
        return kLatitudeField.refusal;
    }
    for (const TextField& row : kTextFields) {
        if (!(in.*row.field).readable()) {
            return row.refusal;
        }
    }
    return nullptr;
}

// Throws logic_error for a field absent from kTextFields, such as the latitude.
const char* RefusalOf(BoxNumber DialInputs::*box) {
    return RowOf(kTextFields, box).refusal;
}

void WriteDialInput(MDIForm1& f, DialInputs& in, BoxNumber DialInputs::*box,
                    const std::string& text) {
    WriteText(f, in, RowOf(kTextFields, box), text);
}

// The field pointer goes unnamed because only one latitude field exists: choosing this overload
// already chooses the row.
void WriteDialInput(MDIForm1& f, DialInputs& in, LatitudeBox DialInputs::*,
                    const std::string& text) {
    WriteText(f, in, kLatitudeField, text);
}

void WriteDialInput(MDIForm1& f, DialInputs& in, BoxState DialInputs::*box, int state) {
    CheckBox& control = f.*RowOf(kStateFields, box).box;
    control.setValue(state);
    // The stored state is the value read back from the control, not the `state` passed in.
    in.*box = BoxState(control.value());
}

}  // namespace merivane
