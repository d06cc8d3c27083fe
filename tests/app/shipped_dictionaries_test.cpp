// The French and English dictionaries the program ships: the file format the
// loader expects, and a translation for every text that a window shows or
// the code translates, so that a text added without its translation fails.

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "app/dizionario.h"
#include "app/sequential_file.h"
#include "app/startup.h"
#include "application.h"
#include "runtime/windows1252.h"
#include "support/crlf_lines.h"
#include "support/has_word.h"
#include "support/scripted_platform.h"
#include "ui/control.h"
#include "ui/form.h"

namespace merivane::testing {
namespace {

// The texts the code passes through the dictionary besides the windows'
// captions: the southern-latitude notice and the tables' line under their
// heading (each with the mark where it names the plot window's button), the
// dial's data written on the drawing, the Qibla texts, the declination
// board's report, direction words and refusals, the analytic engine's
// solstice and horizon texts, the generators' and the world drawings'
// status texts, the plot window's question before closing, its DXF prompt,
// the printer's PDF dialog, every message box and the About box's
// description (blanks included: the lookup is exact).
const std::vector<std::string> kTranslatedTexts = {
    "A grafico ottenuto usare il tasto %1",
    "Numeri del quadrante disegnato prima del tasto %1 (il gemello boreale): dopo %1 ogni ascissa "
    "cambia segno, anche delle rette scelte.",
    "DATI QUADRANTE ",
    "latitudine  = ",
    "declinazione  = ",
    "inclinazione = ",
    "longitudine = ",
    "ortostilo = ",
    "assostilo = ",
    "ascissa centro = ",
    "ordinata centro = ",
    "ordinata orizzonte = ",
    "Quibla = ",
    "Altezza del sole alle 12 d'estate = ",
    "Altezza del sole alle 12 d'inverno = ",
    "Costante locale = ",
    // The universal vertical dial's data and style triangle blocks.
    "sottostilo = ",
    "TRIANGOLO dello STILO LUNGO",
    "Falso ortostilo = ",
    "coordinate x, y ",
    "cateto sottostilo = ",
    "longitudine  = ",
    "Qibla da Sud = ",
    "Qibla da Nord = ",
    "° azimut",
    "Latitudine ",
    "Longitudine ",
    "I_Graf_diretta per ogni tipo di os comunque orientato ",
    "Piana _Esegui: quadrante verticale con la trigonometria sferica ",
    "Piede Esegui: algoritmo che usa prevalentemente la Geometria Analitica ",
    "Ore italiche da campanile",
    "Attenzione! desideri chiudere il file ",
    "Nome del file DXF",
    "Esporta in DXF",
    "Stampa in PDF",
    "Azimut del Sole:  ",
    "Declinazione del quadrante solare: ",
    "Equazione del tempo: ",
    "Latitudine:   ",
    "Longitudine: ",
    "Longitudine del meridiano del fuso:  ",
    "Locale longitudine in h m s:  ",
    "ora del quadrante solare:  ",
    "mezzodì:  ",
    "angolo orario:   ",
    "Ascensione Retta : ",
    "declinazione del Sole:  ",
    "Altezza del Sole: ",
    "Julian Day: ",
    "Arco diurno:      ",
    "Il sole non sorge  ",
    "Il sole non tramonta  ",
    "Il Sole sorge:   ",
    "Il sole tramonta:   ",
    "West",
    "East",
    "Data o ora non valida",
    "Latitudine non valida (da -90 a 90 gradi)",
    "Latitudine della Qibla non valida (da -90 a 90 gradi)",
    "Angolo az non valido",
    "Fuso orario non valido",
    "Longitudine del menu principale non valida: declinazione e angolo orario del Sole non "
    "trasferiti",
    "Ascisse delle intersezioni dei solstizi con l'orizzonte ",
    " ordinata ore 12 itabab",
    // The hour-line reports' blocks, notes, style lines and summary.
    "E Q U I N O Z I A L E",
    "S U S T I L A R E",
    "Ascissa retta equinoziale a scelta x0 =",
    "Ordinata retta equin.ale a scelta y0 =",
    "Ascissa retta equinoziale a scelta x2 =",
    "Ordinata retta equin.ale a scelta y2 =",
    "Ascissa retta sustilare a scelta x0 =",
    "Ordinata retta sust.re a scelta y0 =",
    "Ascissa retta sustilare a scelta x3 =",
    "Ordinata retta sust.re a scelta y3 =",
    "Ordinata relativa y =",
    "Ascissa relativa x =",
    "angolo sustilare i",
    "elevazione dello stilo j",
    " long.sustilare = ",
    // A plane without substyle, in "Ore" and "Dati".
    "nessuna sustilare: lo stilo polare è perpendicolare al piano",
    ", declinazione ",
    ", ortostilo ",
    " unità",
    ", assostilo ",
    ", declinazione sole ",
    "  LATITUDINE ZERO, declinazione gnomonica = 0",
    "La retta equinoziale è sempre verticale dal punto xel =",
    "La retta sustilare coincide con l'orizzonte",
    "Mappa",
    "Posizione opzionale",
    // A file that cannot be written or read (its name follows).
    "Impossibile scrivere il file",
    "Impossibile leggere il file",
    // The other messages: opening a document over an open one, a document
    // that is none, printing, a horizontal dial after "Trasforma", the
    // first start's copies, the board's sun below the horizon.
    "Attenzione! Vuoi chiudere il file ",
    "File non riconosciuto!",
    "Nessuna area selezionata",
    "Stampa non riuscita",
    "Funzione disabilitata",
    "Impossibile copiare i file di dati nella cartella di lavoro:",
    "Questi file della cartella di lavoro sono stati modificati e restano come sono:",
    "La copia del programma è accanto all'eseguibile, in:",
    // The kept data files' box: what keeping means and how to take the
    // program's copy.
    "I testi aggiunti dopo la versione di un dizionario modificato appaiono in italiano.",
    "Per prenderla, spostare altrove il file della cartella di lavoro: all'avvio seguente il "
    "programma vi copia la sua.",
    "Per il dizionario in uso, DBC2008.txt, scegliere di nuovo la lingua nel menu Lingua.",
    // Another running copy of the program held the record's lock: why a
    // start's copies or "Lingua" failed, and when the copies come.
    "Un'altra copia del programma in esecuzione occupa la cartella di lavoro.",
    "I file saranno copiati all'avvio seguente.",
    "il Sole è sotto l'orizzonte, nessuna ombra da misurare",
    // The About box's description.
    MERIVANE_DESCRIPTION,
};

// Names, abbreviations and placeholders that read the same in every language.
// Texts without a word of two letters (numbers, "!", "P", "x0") are not
// looked at either.
const std::set<std::string> kSameInEveryLanguage = {
    "Merivane", "Inv", "mm",      "Az",      "Asr", "Delta",    "Lat.",
    "Lon.",     "OK",  "Option1", "Option2", "DXF", "x,y (mm)",
};

struct ShippedDictionary {
    const char* file;
    // The code of the language it speaks.
    const char* language;
    // Texts that are already right in this language.
    std::set<std::string> sameAsShown;
};

const std::vector<ShippedDictionary>& Shipped() {
    static const std::vector<ShippedDictionary> dictionaries = {
        {"DBFranceseC2008.txt", "fr", {"° azimut", "Sud"}},
        // A few tool tips are in English already.
        {"DBIngleseC2008.txt",
         "en",
         {"Technical data of sundial", "Save default parameters for new sundials",
          "inversion of the map", "degrees from vertical line ", "Def", "Filter", "Country",
          "Load..", "Plot", "File", "About", "About " MERIVANE_TITLE,
          "az = 0 supplies the azimuth of the sun", "Julian Day: ", "West", "East"}},
    };
    return dictionaries;
}

std::string ShippedBytes(const std::string& file) {
    const std::optional<std::string> bytes =
        ReadFileBytes(std::string(MERIVANE_DATA_DIR) + "/" + file);
    if (!bytes) {
        ADD_FAILURE() << file << " is missing from the data folder";
        return {};
    }
    return *bytes;
}

// How many times the text holds the mark that the button's caption replaces.
int Marks(const std::string& text) {
    int marks = 0;
    for (std::size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at + 2)) {
        ++marks;
    }
    return marks;
}

std::size_t LeadingBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? text.size() : first;
}

// Every text that translating the window looks up: its caption and, by kind,
// its controls' captions and tool tips; empty texts aside.
void AddWindowTexts(const Form& form, std::vector<std::string>& texts) {
    const auto add = [&texts](const std::string& text) {
        if (!text.empty()) {
            texts.push_back(text);
        }
    };
    add(form.caption());
    for (const Control* control : form.controls()) {
        if (TranslatesCaption(*control)) {
            add(control->caption());
        }
        if (TranslatesToolTip(*control)) {
            add(control->toolTip());
        }
    }
}

// Every text the program looks up in the dictionary: those of every window
// (untranslated, as they are designed) and those the code translates.
std::vector<std::string> LookedUpTexts() {
    ScriptedPlatform platform;
    platform.setProgramInfo(ProgramInfo{MERIVANE_TITLE, "", 1, 0, 0});
    std::vector<std::string> texts;
    Application app(platform);
    for (const Form* form : std::vector<const Form*>{
             &app.mdiForm1, &app.frmIX, &app.form1, &app.form2, &app.form3, &app.form4, &app.form5,
             &app.form6, &app.form7, &app.form8, &app.form9, &app.form10, &app.about,
             &app.frmDeclin, &app.frmInfoDec}) {
        AddWindowTexts(*form, texts);
    }
    // The About box names itself after the program as it loads.
    app.about.load();
    texts.push_back(app.about.caption());
    texts.insert(texts.end(), kTranslatedTexts.begin(), kTranslatedTexts.end());
    return texts;
}

TEST(ShippedDictionaries, HoldOneQuotedFieldOfWindows1252LinesWithOneBarEach) {
    for (const ShippedDictionary& shipped : Shipped()) {
        SCOPED_TRACE(shipped.file);
        const std::string bytes = ShippedBytes(shipped.file);
        ASSERT_GE(bytes.size(), 4u);
        ASSERT_EQ(bytes.front(), '"');
        ASSERT_TRUE(bytes.ends_with("\"\r\n"));
        const std::string field = bytes.substr(1, bytes.size() - 4);
        EXPECT_EQ(field.find('"'), std::string::npos) << "a quote ends the field early";
        for (const unsigned char byte : field) {
            // Bytes the code page leaves undefined, and control characters.
            const bool undefined =
                byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
            EXPECT_FALSE(undefined || (byte < 0x20 && byte != '\r' && byte != '\n'))
                << "byte " << static_cast<int>(byte);
        }
        // A file saved as UTF-8 reads as "Ã©" and the like.
        EXPECT_EQ(Windows1252ToUtf8(field).find("Ã"), std::string::npos) << "saved as UTF-8?";

        const std::vector<std::string> lines = SplitCrLf(Windows1252ToUtf8(field));
        std::set<std::string> keys;
        for (const std::string& line : lines) {
            SCOPED_TRACE(line);
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a lone CR or LF";
            const std::size_t bar = line.find('|');
            ASSERT_NE(bar, std::string::npos);
            EXPECT_EQ(line.find('|', bar + 1), std::string::npos);
            const std::string text = line.substr(0, bar);
            const std::string translation = line.substr(bar + 1);
            EXPECT_FALSE(text.empty());
            EXPECT_NE(translation.find_first_not_of(' '), std::string::npos);
            // Captions lined up with leading blanks keep them.
            EXPECT_EQ(LeadingBlanks(translation), LeadingBlanks(text));
            // A sentence that names a button keeps each mark where its name goes.
            EXPECT_EQ(Marks(translation), Marks(text));
            // The first line of a text wins: a second one would be dead.
            EXPECT_TRUE(keys.insert(UpperCase1252(text)).second) << "twice";
        }

        // The program's own loader takes every line.
        ScriptedPlatform platform;
        platform.writeFile("DBC2008.txt", bytes);
        Dizionario dizionario;
        dizionario.CaricaDizionario(Dizionario::kNomeAvvio);
        EXPECT_EQ(dizionario.VociDizionario.size(), lines.size() + 1);
    }
}

TEST(ShippedDictionaries, TranslateEveryTextOfEveryWindowAndEveryTranslatedText) {
    for (const ShippedDictionary& shipped : Shipped()) {
        SCOPED_TRACE(shipped.file);
        ScriptedPlatform platform;
        platform.setProgramInfo(ProgramInfo{MERIVANE_TITLE, "", 1, 0, 0});
        platform.writeFile("DBC2008.txt", ShippedBytes(shipped.file));
        Dizionario dizionario;
        dizionario.CaricaDizionario(Dizionario::kNomeAvvio);

        for (const std::string& text : LookedUpTexts()) {
            if (!HasWord(text) || kSameInEveryLanguage.contains(text)) {
                continue;
            }
            SCOPED_TRACE("\"" + text + "\"");
            const std::string translation = dizionario.Traduci(text);
            EXPECT_NE(translation.find_first_not_of(' '), std::string::npos);
            if (!shipped.sameAsShown.contains(text)) {
                EXPECT_NE(translation, text) << "no translation";
            }
        }
    }
}

// Each dictionary names the language it speaks (Qt's own dialogs follow
// it); without one the interface is Italian.
TEST(ShippedDictionaries, NameTheirLanguage) {
    for (const ShippedDictionary& shipped : Shipped()) {
        ScriptedPlatform platform;
        platform.writeFile("DBC2008.txt", ShippedBytes(shipped.file));
        Application app(platform);
        Main(app);
        EXPECT_EQ(app.dizionario.Lingua(), shipped.language) << shipped.file;
    }
    ScriptedPlatform platform;
    Application app(platform);
    Main(app);
    EXPECT_EQ(app.dizionario.Lingua(), "it");
}

}  // namespace
}  // namespace merivane::testing
