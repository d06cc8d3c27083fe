#include "app/salvataggio.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/document_elements.h"
#include "app/language_menu.h"
#include "app/sequential_file.h"
#include "app/services.h"
#include "app/session.h"
#include "app/transformed_document.h"
#include "runtime/number_reader.h"
#include "runtime/number_text.h"
#include "runtime/run_time_error.h"
#include "runtime/statement_guard.h"
#include "runtime/text_parts.h"
#include "runtime/windows1252.h"
#include "ui/file_replacement.h"
#include "ui/platform.h"

namespace merivane {

namespace {

// The property elements, in the order the writer appends them. The reader
// asks for "ShiftX", which finds "Shiftx" as tags ignore case.
constexpr std::array<const char*, 4> kProprieta = {"QuadranteH", "QuadranteL", "Shiftx", "Shifty"};

bool Stored(const Control& control) {
    switch (control.kind()) {
        case ControlKind::TextBox:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::Label:
        case ControlKind::MenuItem:
            return true;
        default:
            return false;
    }
}

std::string TrimBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// What a document stores of a text or caption: no double quotes or line
// breaks, as nothing in the file is escaped, and no "<" or ">", which would
// open or close an element when the document is read.
std::string DocumentText(const std::string& text) {
    std::string kept = StorableText(text);
    std::erase_if(kept, [](char c) { return c == '<' || c == '>'; });
    return kept;
}

const char* TrueFalse(bool value) {
    return value ? "true" : "false";
}

std::string Valore(const Control& control) {
    switch (control.kind()) {
        case ControlKind::TextBox:
            return DocumentText(static_cast<const TextBox&>(control).text());
        case ControlKind::Label:
            return DocumentText(control.caption());
        case ControlKind::CheckBox:
            return Str(static_cast<const CheckBox&>(control).value());
        case ControlKind::OptionButton:
            return static_cast<const OptionButton&>(control).value() ? "-1" : " 0";
        case ControlKind::MenuItem:
            return static_cast<const MenuItem&>(control).checked() ? "-1" : " 0";
        default:
            return {};
    }
}

std::string Elemento(const Control& control) {
    const std::string name = TrimBlanks(control.name());
    std::string element = "<" + name + " visible=" + TrueFalse(control.visible());
    if (control.kind() != ControlKind::Label) {
        element += std::string(" enabled=") + TrueFalse(control.enabled());
    }
    return element + ">" + Valore(control) + "</" + name + ">\r\n";
}

// A check box's state from the leading number of a value, rounded half to
// even as the state is a whole number.
int CheckState(std::string_view valore) {
    const double state = RoundHalfEven(Val(valore), 0);
    if (state < std::numeric_limits<std::int16_t>::min() ||
        state > std::numeric_limits<std::int16_t>::max()) {
        throw RunTimeError(RunTimeErrorKind::Overflow);
    }
    return static_cast<int>(state);
}

// A stored control's element as the document holds it: what its open tag
// says of the control's visibility and availability, and its value, a view
// into the document's text.
struct ElementoControllo {
    Control* control = nullptr;
    std::optional<bool> visible;
    std::optional<bool> enabled;
    std::string_view valore;
};

// Visibility and availability come from the open tag only, so a text that
// spells "visible=false" changes nothing.
ElementoControllo LeggiElemento(Control& control, std::string_view elemento) {
    ElementoControllo letto{&control, {}, {}, ElementValue(elemento)};
    const std::string_view tag = elemento.substr(0, elemento.find('>'));
    const auto flag = [&](std::string_view yes, std::string_view no) -> std::optional<bool> {
        if (tag.find(yes) != std::string_view::npos) {
            return true;
        }
        if (tag.find(no) != std::string_view::npos) {
            return false;
        }
        return std::nullopt;
    };
    letto.visible = flag("visible=true", "visible=false");
    letto.enabled = flag("enabled=true", "enabled=false");
    return letto;
}

void ApplicaAttributi(const ElementoControllo& elemento) {
    if (elemento.visible) {
        elemento.control->setVisible(*elemento.visible);
    }
    if (elemento.enabled) {
        elemento.control->setEnabled(*elemento.enabled);
    }
}

void ApplicaValore(Control& control, std::string&& valore) {
    switch (control.kind()) {
        case ControlKind::TextBox:
            static_cast<TextBox&>(control).setText(std::move(valore));
            break;
        case ControlKind::Label:
            control.setCaption(std::move(valore));
            break;
        case ControlKind::CheckBox:
            static_cast<CheckBox&>(control).setValue(CheckState(valore));
            break;
        case ControlKind::OptionButton:
            static_cast<OptionButton&>(control).setValue(Val(valore) != 0);
            break;
        case ControlKind::MenuItem:
            static_cast<MenuItem&>(control).setChecked(Val(valore) != 0);
            break;
        default:
            break;
    }
}

// The text ends with an element's closing tag ("</name>"), blanks and line
// ends aside.
bool EndsWithClosingTag(std::string_view text) {
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    if (end == std::string_view::npos || text[end] != '>') {
        return false;
    }
    const std::size_t open = text.rfind('<', end);
    return open != std::string_view::npos && text.substr(open, 2) == "</";
}

// Only blanks and line ends follow the quote that closes the field: a
// quote put at a line end inside the document would close the field there
// and leave the rest of the document unread.
bool NothingAfterField(std::string_view bytes, std::size_t close) {
    return bytes.find_first_not_of(" \t\r\n", close + 1) == std::string_view::npos;
}

// The document's field in UTF-8, when the file holds it whole: the quote
// that closes the field follows its text, the text ends with a closing tag
// and nothing follows the quote. A file cut short, or one with bytes past its
// field, gives nothing, so no element of it is applied half read.
std::optional<std::string> WholeField(std::string file) {
    SequentialInput input(std::move(file));
    // Older documents may hold a double quote inside a text: the field runs
    // to the quote that ends its last line.
    std::string_view field;
    if (!Attempt([&] { field = input.nextField(QuoteEnd::LastBeforeLineEnd); })) {
        return std::nullopt;
    }
    const std::string_view bytes = input.bytes();
    const std::size_t open = bytes.find_first_not_of(" \t");
    if (open == std::string_view::npos || bytes[open] != '"') {
        return std::nullopt;
    }
    const std::size_t close = open + 1 + field.size();
    if (close >= bytes.size() || bytes[close] != '"' || !EndsWithClosingTag(field) ||
        !NothingAfterField(bytes, close)) {
        return std::nullopt;
    }
    // The field is cut out of the file's own bytes, which a document at the
    // read bound does not hold twice.
    std::string text = std::move(input).release();
    text.erase(close);
    text.erase(0, open + 1);
    ConvertWindows1252ToUtf8(text);
    return text;
}

// A document names at least one control or property of its own.
bool Riconosciuto(const MDIForm1& form, const DocumentElements& documento) {
    for (const Control* control : form.controls()) {
        if (Stored(*control) && !documento.element(control->name()).empty()) {
            return true;
        }
    }
    for (const char* nome : kProprieta) {
        if (!documento.property(nome).empty()) {
            return true;
        }
    }
    return false;
}

// The document of the present state, as the file holds it.
std::string DocumentBytes(const Session& app) {
    const daZoza& plot = app.frmIX.daZoza1;
    std::string testo = ControlliToTesto(app.mdiForm1);
    const double valori[] = {plot.QuadranteH(), plot.QuadranteL(), plot.ShiftX(), plot.ShiftY()};
    for (std::size_t i = 0; i < kProprieta.size(); ++i) {
        AggiungiProprieta(testo, kProprieta[i], Str(valori[i]));
    }
    AppendTransformedState(testo, app.dati);
    return Utf8ToWindows1252(WrittenField(testo));
}

}  // namespace

std::string ControlliToTesto(const MDIForm1& form) {
    std::string testo;
    for (const Control* control : form.controls()) {
        if (Stored(*control)) {
            testo += Elemento(*control);
        }
    }
    return testo;
}

std::string& AggiungiProprieta(std::string& testo, const std::string& nome,
                               const std::string& valore) {
    const std::string name = TrimBlanks(nome);
    testo += "<_" + name + ">" + valore + "</_" + name + ">";
    return testo;
}

void SalvaQuadrante(Session& app, const std::string& fileName) {
    // A document that cannot be made (a value that no number text holds)
    // is no more written than one the disk refuses, and the user is told so
    // in the same words: a save never fails in silence.
    try {
        WriteFileOrReport(app.platform(), fileName, DocumentBytes(app), TranslatorOf(app));
    } catch (const RunTimeError&) {
        ReportCannotWrite(app.platform(), fileName, TranslatorOf(app));
    }
}

bool ApriQuadrante(Session& app, const std::string& fileName) {
    std::string testo;
    if (std::optional<std::string> bytes = ReadFileBytes(fileName)) {
        testo = WholeField(std::move(*bytes)).value_or("");
    }
    DocumentElements documento(std::move(testo));
    if (!Riconosciuto(app.mdiForm1, documento)) {
        app.platform().msgBox(Translate(app, "File non riconosciuto!"), MsgButtons::Ok,
                              MsgIcon::None, "");
        return false;
    }
    daZoza& plot = app.frmIX.daZoza1;
    Attempt([&] { plot.setQuadranteH(Val(LeggiProprieta(documento, "QuadranteH"))); });
    Attempt([&] { plot.setQuadranteL(Val(LeggiProprieta(documento, "QuadranteL"))); });
    Attempt([&] { plot.setShiftX(Val(LeggiProprieta(documento, "ShiftX"))); });
    Attempt([&] { plot.setShiftY(Val(LeggiProprieta(documento, "Shifty"))); });
    // The document's text goes to the controls: what else it keeps is read
    // first, and applied after them.
    const std::optional<KeptTransformation> transformed = ReadTransformedState(documento);
    TestoToControlli(app.mdiForm1, std::move(documento));
    if (transformed) {
        ApplyTransformedState(*transformed, app.dati);
    }
    // The "Lingua" marks name the running program's language, not that of
    // the program that wrote the document.
    MDIForm1& f = app.mdiForm1;
    MarkLanguageInUse(f.mnuItalian, f.mnuFrancais, f.mnuInglese, app.dizionario.Lingua());
    return true;
}

void TestoToControlli(MDIForm1& form, DocumentElements&& documento) {
    std::vector<ElementoControllo> elementi;
    for (Control* control : form.controls()) {
        if (Stored(*control)) {
            elementi.push_back(LeggiElemento(*control, documento.element(control->name())));
        }
    }
    std::vector<std::string_view> valori;
    for (const ElementoControllo& elemento : elementi) {
        valori.push_back(elemento.valore);
    }
    // A document at the read bound is mostly one long value, which the
    // control takes from the document's own text.
    std::vector<std::string> testi = TakeParts(std::move(documento).takeText(), valori);
    for (std::size_t i = 0; i < elementi.size(); ++i) {
        ApplicaAttributi(elementi[i]);
        Attempt([&] { ApplicaValore(*elementi[i].control, std::move(testi[i])); });
    }
}

std::string EstraiElemento(const std::string& testo, const std::string& nome) {
    return std::string(DocumentElements(testo).element(nome));
}

std::string EstraiElementoProprieta(const std::string& testo, const std::string& nome) {
    return std::string(DocumentElements(testo).property(nome));
}

std::string ValoreElemento(const std::string& elemento) {
    return std::string(ElementValue(elemento));
}

std::string LeggiProprieta(const std::string& testo, const std::string& nome) {
    return ValoreElemento(EstraiElementoProprieta(testo, nome));
}

std::string LeggiProprieta(const DocumentElements& documento, const std::string& nome) {
    return std::string(ElementValue(documento.property(nome)));
}

}  // namespace merivane
