#include "app/carica_parametri.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/parametri.h"
#include "app/services.h"
#include "app/session.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"
#include "runtime/run_time_error.h"
#include "runtime/statement_guard.h"
#include "ui/file_reading.h"

namespace merivane {

namespace {

// How a stored text becomes a check box's state.
enum class Loading {
    // The leading number of the text ("abc" unticks), rounded half to even.
    LeadingNumber,
    // The whole text as a number, rounded half to even; anything else fails.
    Integer,
};

struct CheckKey {
    CheckBox* box;
    Loading loading;
};

struct DefaultKey {
    const char* key;
    std::variant<TextBox*, CheckKey> control;
};

std::vector<DefaultKey> KeysOf(MDIForm1& f) {
    constexpr Loading kNumber = Loading::LeadingNumber;
    constexpr Loading kInteger = Loading::Integer;
    return {
        {"LAT", &f.txtLAT},
        {"DEC", &f.txtDec},
        {"INC", &f.txtInc},
        {"ORTO", &f.TxtStilo},
        {"LONG", &f.txtLonG},
        {"FRAZIONE", &f.TxtFraz},
        {"DIURNE", CheckKey{&f.Ck_DayLightCurves, kNumber}},
        {"EQUINOX", CheckKey{&f.ck_Equinoziale, kNumber}},
        {"LEMNISCATA", CheckKey{&f.ck_Lemniscate, kNumber}},
        {"ITALICHE", CheckKey{&f.ck_Italiche, kNumber}},
        {"BABILONICHE", CheckKey{&f.ck_babiloniche, kNumber}},
        {"TEMPORARIE", CheckKey{&f.ckTemp, kNumber}},
        {"TRIANGOLO", CheckKey{&f.ck_Triangolo, kNumber}},
        {"ORAMEDIA", CheckKey{&f.ck_Etna, kNumber}},
        {"SUSTILARE", CheckKey{&f.ck_Sustilare, kNumber}},
        {"PRIMAASCISSA", &f.txtX0},
        {"PRIMAORDINATA", &f.txtY0},
        {"SECONDAASCISSA", &f.txtX1},
        {"SECONDAORDINATA", &f.txtY1},
        {"ASCISSAEQUINOZIALE", &f.txtEqx},
        {"ORDINATAEQUINOZIALE", &f.txtEqy},
        {"ASCISSASUSTILARE", &f.txtSusx},
        {"ORDINATASUSTILARE", &f.txtSusy},
        {"ORDINATAORIZZONTE", &f.txtOriz},
        {"LIMITEMINIMO", &f.txtMinus},
        {"LIMITEMASSIMO", &f.txtMax},
        {"ANGOLOORARIO", &f.txtAO},
        {"DELTASOLE", &f.txtDelta},
        {"CIFRE", CheckKey{&f.ckRomani, kInteger}},
        {"QUADRO", CheckKey{&f.ckAsr, kNumber}},
        {"QIBLA", CheckKey{&f.CkQibla, kInteger}},
        {"QIBLALAT", &f.txtQlat},
        {"QIBLALON", &f.txtQlon},
        {"ORIZZONTE", CheckKey{&f.ck_Orizzonte, kNumber}},
        // Start and end hour come after the hour-system boxes, so the stored
        // hours replace the ones those boxes' click handlers write.
        {"ORAINIZIO", &f.TxtInizio},
        {"ORAFINE", &f.TxtFine},
        {"OREASTRONOMICHE", CheckKey{&f.chkOreAstronomiche, kNumber}},
        {"CENTIMETRO", CheckKey{&f.ChCentimetro, kNumber}},
        {"ROMANI", &f.txtNumbersize},
        {"ARABI", &f.txtArabi},
        {"ZODIACO", &f.txtZodiacsize},
    };
}

// The saver writes ARABI before ROMANI; a file made by a first save lists the
// keys in this order.
std::vector<DefaultKey> SavedOrder(std::vector<DefaultKey> keys) {
    const auto romani = std::find_if(keys.begin(), keys.end(), [](const DefaultKey& k) {
        return std::string_view(k.key) == "ROMANI";
    });
    std::iter_swap(romani, romani + 1);
    return keys;
}

int StoredCheckState(std::string_view text, Loading loading) {
    if (loading == Loading::Integer) {
        return CIntText(text);
    }
    const double state = RoundHalfEven(Val(text), 0);
    if (state < std::numeric_limits<std::int16_t>::min() ||
        state > std::numeric_limits<std::int16_t>::max()) {
        throw RunTimeError(RunTimeErrorKind::Overflow);
    }
    return static_cast<int>(state);
}

}  // namespace

void CaricaParametri(Session& app) {
    Parametri parametri;
    const std::vector<DefaultKey> keys = KeysOf(app.mdiForm1);
    std::vector<std::string_view> names;
    for (const DefaultKey& k : keys) {
        names.push_back(k.key);
    }
    std::vector<std::string> values = parametri.LeggiValori(names);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const DefaultKey& k = keys[i];
        std::string& value = values[i];
        if (value.empty()) {
            continue;
        }
        if (const auto* box = std::get_if<TextBox*>(&k.control)) {
            // A number beyond range could not be read back from the box:
            // the key is corrupt and skipped.
            Attempt([&] {
                Val(value);
                (*box)->setText(std::move(value));
            });
        } else {
            const CheckKey& check = std::get<CheckKey>(k.control);
            Attempt([&] { check.box->setValue(StoredCheckState(value, check.loading)); });
        }
    }
    // Start-up loads the defaults twice: a file that cannot be read is told
    // once a run.
    if (parametri.FileUnreadable() && !app.defaultsUnreadableTold) {
        app.defaultsUnreadableTold = true;
        ReportCannotRead(app.platform(), parametri.NomeFile(), TranslatorOf(app));
    }
}

void SalvaParametri(Session& app) {
    Parametri parametri;
    for (const DefaultKey& k : SavedOrder(KeysOf(app.mdiForm1))) {
        if (const auto* box = std::get_if<TextBox*>(&k.control)) {
            parametri.Scrivi(k.key, (*box)->text());
        } else {
            parametri.Scrivi(k.key, std::to_string(std::get<CheckKey>(k.control).box->value()));
        }
    }
    parametri.ScriviFile(app.platform(), TranslatorOf(app));
}

}  // namespace merivane
