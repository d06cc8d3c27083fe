#pragma once
// The dictionary: maps each Italian text of the user interface to its
// translation, loaded once per run from "DB<name>.txt" in the working folder,
// and translates whole windows as they load and single texts on request. A
// name that begins with "_DB" selects the caption-list mode instead, which
// writes each window's texts in dictionary form as the raw material of a new
// dictionary. The application owns one Dizionario for the whole run.

#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace merivane {

class Form;

// One line of the dictionary: the text as the user interface shows it and its
// translation, both exactly as in the file (blanks included).
struct VoceDizionario {
    std::string Voce;
    std::string Traduzione;
};

// Which texts of a control translating a window looks up, by its kind (the
// plot control's parts too: its buttons speak the interface's language).
bool TranslatesCaption(const Control& control);
bool TranslatesToolTip(const Control& control);

class Dizionario {
public:
    // The name start-up gives the dictionary: the active file "DBC2008.txt".
    static constexpr const char* kNomeAvvio = "C2008";
    // The code of the interface's own language, which a dictionary
    // translates into the code of its language.
    static constexpr const char* kLinguaItaliana = "it";

    // Base name of the dictionary, passed to every window's translation.
    std::string NomeDizionario;
    // Entry 0 is empty; the loaded entries follow from 1 in file order.
    std::vector<VoceDizionario> VociDizionario{VoceDizionario{}};
    // The name last loaded, also when its file was missing or empty.
    std::string DizionarioCaricato;
    // Told the name of a dictionary file that exists but cannot be read (a
    // pipe, a device, far too large), which then translates nothing; the
    // application tells the user.
    std::function<void(const std::string& file)> onUnreadableFile;

    // "DB", the name trimmed of blanks, ".txt".
    static std::string FileDizionario(const std::string& nome);

    // Translates the window with the named dictionary, or in caption-list mode
    // (a name beginning with "_DB") writes its caption list instead; an empty
    // name does nothing. Throws RunTimeError when the list cannot be written.
    void TraduciForm(Form& form, const std::string& nome);
    // Loads the named dictionary unless it is the one loaded, then translates
    // the window's caption and its controls' captions and tool tips, each by
    // kind; nothing when the dictionary holds no entry.
    void TraduciControlli(const std::string& nome, Form& form);
    // The translation of the text, or the text itself. Case is ignored,
    // blanks and every other character count; the first matching line wins.
    std::string Traduci(const std::string& text) const;
    // The language the interface speaks, as a code ("it", "en", "fr"): a
    // dictionary names its own by translating the Italian code "it"; without
    // one the interface is Italian.
    std::string Lingua() const;
    // Fills the table from the dictionary file, read in Windows-1252. A
    // missing, unreadable or empty file leaves entry 0 alone; only a regular
    // file is opened.
    void CaricaDizionario(const std::string& nome);

    // The window's texts in dictionary form: one line "text|" CR LF per check
    // box, option button, menu entry, command button and frame caption, and
    // per label caption and non-empty label tool tip, all trimmed of blanks.
    static std::string ElencoDidascalie(const Form& form);
    // Writes the caption list to "DB_<window name>.txt" in Windows-1252.
    // Throws RunTimeError (FileError) when the file cannot be written.
    static void CreaDBForm(const Form& form);
};

}  // namespace merivane
