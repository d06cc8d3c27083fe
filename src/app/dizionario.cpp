/*
 * Reads a dictionary file of "text|translation" lines into Dizionario's table and swaps window
 * captions and tool tips for their translations; a name beginning with "_DB" instead writes a
 * window's texts out as a list file. TraduciForm chooses the mode, and TraduciControlli reloads
 * the table only when the name differs from DizionarioCaricato, so successive windows share one
 * load. The file's first field is converted from Windows-1252 to UTF-8 and split on CR LF. Traduci
 * compares upper-cased texts entry by entry, and the first match wins.
 */
#include "app/dizionario.h"

#include <utility>

#include "app/sequential_file.h"
#include "runtime/statement_guard.h"
#include "runtime/windows1252.h"
#include "ui/control.h"
#include "ui/file_reading.h"
#include "ui/form.h"

namespace merivane {

namespace {

// Blanks only: a tab is kept, as the dictionary files expect.
std::string TrimBlanks(const std::string& text) {
    // Only spaces are trimmed, so "  Apri " gives "Apri"; an all-blank text returns empty before
    // find_last_not_of is consulted.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The quoted text of a dictionary file, converted to UTF-8; empty when the
// file is missing, unreadable or holds no field.
std::string DictionaryText(FileRead file) {
    std::string text;
    if (file.outcome == ReadOutcome::Read) {
        Attempt(
            [&] { text = Windows1252ToUtf8(SequentialInput(std::move(file.bytes)).readField()); });
    }
    return text;
}

}  // namespace

bool TranslatesCaption(const Control& control) {
    switch (control.kind()) {
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::MenuItem:
        case ControlKind::Label:
        case ControlKind::CommandButton:
        case ControlKind::Frame:
            return true;
        default:
            return false;
    }
}

bool TranslatesToolTip(const Control& control) {
    switch (control.kind()) {
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::Label:
        case ControlKind::CommandButton:
        case ControlKind::Frame:
        case ControlKind::TextBox:
            return true;
        default:
            return false;
    }
}

std::string Dizionario::FileDizionario(const std::string& nome) {
    return "DB" + TrimBlanks(nome) + ".txt";
}

void Dizionario::TraduciForm(Form& form, const std::string& nome) {
    if (nome.empty()) {
        return;
    }
    if (nome.starts_with("_DB")) {
        CreaDBForm(form);
    } else {
        TraduciControlli(nome, form);
    }
}

void Dizionario::TraduciControlli(const std::string& nome, Form& form) {
    // DizionarioCaricato is set even when the file was missing, so a missing dictionary is not
    // searched for again for each window.
    if (DizionarioCaricato != nome) {
        CaricaDizionario(nome);
    }
    // A size of one is only the empty entry 0, so nothing was loaded and the window keeps its
    // texts.
    if (VociDizionario.size() <= 1) {
        return;
    }
    form.setCaption(Traduci(form.caption()));
    for (Control* control : form.controls()) {
        if (TranslatesCaption(*control)) {
            control->setCaption(Traduci(control->caption()));
        }
        if (TranslatesToolTip(*control)) {
            control->setToolTip(Traduci(control->toolTip()));
        }
    }
}

std::string Dizionario::Traduci(const std::string& text) const {
    const std::string key = UpperCase1252(text);
    for (const VoceDizionario& voce : VociDizionario) {
        if (UpperCase1252(voce.Voce) == key) {
            // Entry 0 has an empty Voce and a blank translation, so an empty text matches it and
            // comes back unchanged.
            return TrimBlanks(voce.Traduzione).empty() ? text : voce.Traduzione;
        }
    }
    return text;
}

std::string Dizionario::Lingua() const {
    return Traduci(kLinguaItaliana);
}

void Dizionario::CaricaDizionario(const std::string& nome) {
    // The table goes back to entry 0 alone first, so a failed load keeps no entries from the
    // dictionary loaded before.
    VociDizionario.assign(1, VoceDizionario{});
    const std::string file = FileDizionario(nome);
    FileRead content = ReadRegularFile(file);
    // Only an unreadable file is reported; a missing one just leaves the table empty.
    if (content.outcome == ReadOutcome::Unreadable && onUnreadableFile) {
        onUnreadableFile(file);
    }
    const std::string text = DictionaryText(std::move(content));
    if (!TrimBlanks(text).empty()) {
        std::size_t start = 0;
        // For "Apri|Open\r\nEsci|Exit", the first pass ends at the CR LF and the second runs to
        // the text's end; start then passes size and the loop stops.
        while (start < text.size()) {
            std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) {
                end = text.size();
            }
            const std::string line = text.substr(start, end - start);
            start = end + 2;
            // The split is at the first bar, so "a|b|c" gives Voce "a" and Traduzione "b|c"; lines
            // without a bar are skipped.
            const std::size_t bar = line.find('|');
            if (bar == std::string::npos) {
                continue;
            }
            std::string traduzione = line.substr(bar + 1);
            if (!TrimBlanks(traduzione).empty()) {
                VociDizionario.push_back(
                    VoceDizionario{line.substr(0, bar), std::move(traduzione)});
            }
        }
    }
    DizionarioCaricato = nome;
}

std::string Dizionario::ElencoDidascalie(const Form& form) {
    std::string list;
    // Each text becomes "text|" plus CR LF, the line form CaricaDizionario reads, with its
    // translation left empty to be filled in.
    const auto add = [&list](const std::string& text) { list += TrimBlanks(text) + "|\r\n"; };
    for (const Control* control : form.controls()) {
        switch (control->kind()) {
            case ControlKind::CheckBox:
            case ControlKind::OptionButton:
            case ControlKind::MenuItem:
            case ControlKind::CommandButton:
            case ControlKind::Frame:
                add(control->caption());
                break;
            case ControlKind::Label:
                add(control->caption());
                // A label's tool tip is listed only when it is not blank.
                if (!TrimBlanks(control->toolTip()).empty()) {
                    add(control->toolTip());
                }
                break;
            default:
                break;
        }
    }
    return list;
}

void Dizionario::CreaDBForm(const Form& form) {
    const std::string path = "DB_" + TrimBlanks(form.name()) + ".txt";
    WriteFileBytes(path, WrittenField(Utf8ToWindows1252(ElencoDidascalie(form))));
}

}  // namespace merivane
