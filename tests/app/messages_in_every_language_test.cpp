// Every message the program shows, and the texts of the About box and of the
// declination board, speak the language chosen in "Lingua". Each start loads
// its dictionary as the program does (the shipped French or English file as
// "DBC2008.txt" in the working folder, none for Italian), then the user meets
// each text by the action that shows it; the table gives the text in each
// language: Italian as designed, English and French as the shipped
// dictionaries translate it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/data_files.h"
#include "app/sequential_file.h"
#include "app/services.h"
#include "app/startup.h"
#include "application.h"
#include "support/crlf_lines.h"
#include "support/scripted_platform.h"

namespace merivane::testing {
namespace {

namespace fs = std::filesystem;

// The order of these values matters: each one is the index of its row in kDictionaries, and In()
// tests them to pick the text column.
enum Language { Italian, English, French };

// Indexed by Language. Italian's entry is null, so its start writes no DBC2008.txt and the program
// runs on its built-in Italian texts. The other two entries name the shipped file copied in as
// DBC2008.txt.
const char* const kDictionaries[] = {nullptr, "DBIngleseC2008.txt", "DBFranceseC2008.txt"};

// Reads the file from the data folder given at build time. If the read fails, the test records a
// non-fatal failure naming the file and gets an empty string, so the start still runs and every
// later check reports its own mismatch.
std::string Shipped(const std::string& file) {
    const std::optional<std::string> bytes =
        ReadFileBytes(std::string(MERIVANE_DATA_DIR) + "/" + file);
    EXPECT_TRUE(bytes) << file;
    return bytes.value_or("");
}

// One start in a working folder that the first run filled: the language
// sources beside the active dictionary of the language, if any.
class Start {
public:
    // The order of steps is needed. The dictionaries go in before Main so the program loads the
    // right one. The copy runs with writes failing, so the first message box is its failure
    // report, which the first table row reads at index 0. Writes are allowed again before Main so
    // the program can write its own files. The report comes after Main so TranslatorOf(app)
    // already holds the loaded language.
    explicit Start(Language language) {
        for (const char* source : {"DBIngleseC2008.txt", "DBFranceseC2008.txt"}) {
            platform.writeFile(source, Shipped(source));
        }
        if (kDictionaries[language] != nullptr) {
            platform.writeFile("DBC2008.txt", Shipped(kDictionaries[language]));
        }
        // A first run on a full disk: the world outline is not copied.
        fs::create_directory(platform.pathOf("bin"));
        // A single-line outline with a CRLF ending, placed in the executable's folder, so
        // UpdateDataFiles has a source file to try to copy.
        platform.writeFile("bin/mondo.csv", "Italia1;45;7\r\n");
        platform.setWritesFail(true);
        const DataFilesUpdate copy = UpdateDataFiles(platform, platform.pathOf("bin").string());
        platform.setWritesFail(false);
        Main(app);
        ReportFailedDataCopies(platform, copy, TranslatorOf(app));
    }

    // The one message box the action showed.
    std::string told(const std::function<void()>& action) {
        // Expects exactly one new box. If no box appeared, it returns an empty string instead of
        // reading an older box, so both this check and the caller's comparison fail.
        const std::size_t before = platform.msgBoxes().size();
        action();
        EXPECT_EQ(platform.msgBoxes().size(), before + 1);
        return platform.msgBoxes().size() > before ? platform.msgBoxes().back().text : "";
    }
    // The same with every write failing, as on a full disk.
    std::string toldWritingOnAFullDisk(const std::function<void()>& action) {
        // Writes are allowed again before returning, so later rows on the same Start are not
        // affected.
        platform.setWritesFail(true);
        const std::string text = told(action);
        platform.setWritesFail(false);
        return text;
    }

    // Members are built in declaration order, so platform must come before app, which is built
    // from it.
    ScriptedPlatform platform;
    Application app{platform};
    // These references point into app, so they must be declared after it. They are shortcuts to
    // the main form and to the plot window's drawing control.
    MDIForm1& f = app.mdiForm1;
    daZoza& plot = app.frmIX.daZoza1;
};

// One row of the table. where labels the failure trace. meet performs the action on a shared Start
// and returns the text it shows. The three strings are the expected text in each language.
struct Text {
    const char* where;
    std::function<std::string(Start&)> meet;
    const char* italian;
    const char* english;
    const char* french;
};

// Built once and reused for all three languages. Each start runs the rows in this order on a
// single Start, so the order matters. The first row must come first, since it reads box 0. Some
// rows leave state behind that later rows use: the board opened by the latitude -91 row is used by
// the next row, and the horizontal-dial inclination is never put back.
const std::vector<Text>& Texts() {
    static const std::vector<Text> texts = {
        {"the first start's copy that failed",
         [](Start& s) { return s.platform.msgBoxes().at(0).text; },
         "Impossibile copiare i file di dati nella cartella di lavoro: mondo.csv, Merivane.files",
         "Cannot copy the data files into the working folder: mondo.csv, Merivane.files",
         "Impossible de copier les fichiers de données dans le dossier de travail : mondo.csv, "
         "Merivane.files"},
        {"a start that gave up waiting on another running copy",
         [](Start& s) {
             // With locks refused, UpdateDataFiles gives up on the working folder. The report then
             // adds the lines about another running copy. The lock refusal is lifted afterwards,
             // so later rows can write.
             s.platform.setLocksRefused(true, true);
             const std::string text = s.told([&] {
                 ReportFailedDataCopies(
                     s.platform, UpdateDataFiles(s.platform, s.platform.pathOf("bin").string()),
                     TranslatorOf(s.app));
             });
             s.platform.setLocksRefused(false);
             return text;
         },
         "Impossibile copiare i file di dati nella cartella di lavoro: mondo.csv, Merivane.files\n"
         "Un'altra copia del programma in esecuzione occupa la cartella di lavoro.\n"
         "I file saranno copiati all'avvio seguente.",
         "Cannot copy the data files into the working folder: mondo.csv, Merivane.files\n"
         "Another running copy of the program holds the working folder.\n"
         "The files will be copied at the next start.",
         "Impossible de copier les fichiers de données dans le dossier de travail : mondo.csv, "
         "Merivane.files\nUne autre copie du programme en cours d'exécution occupe le dossier de "
         "travail.\nLes fichiers seront copiés au démarrage suivant."},
        {"a start that kept the world outline the user changed",
         [](Start& s) {
             return s.told([&] {
                 // The report takes the list of kept files and the executable's folder. Its text
                 // is built through the app's dictionary, so it follows the loaded language.
                 ReportKeptDataFiles(s.platform, {"mondo.csv"}, "/opt/merivane", s.app.dizionario);
             });
         },
         "Questi file della cartella di lavoro sono stati modificati e restano come sono: "
         "mondo.csv\nLa copia del programma è accanto all'eseguibile, in: /opt/merivane\n"
         "Per prenderla, spostare altrove il file della cartella di lavoro: all'avvio seguente il "
         "programma vi copia la sua.",
         "These files of the working folder were changed and are kept as they are: mondo.csv\n"
         "The program's own copy lies beside the executable, in: /opt/merivane\n"
         "To take it, move the file out of the working folder: at the next start the program "
         "copies its own there.",
         "Ces fichiers du dossier de travail ont été modifiés et restent tels quels : "
         "mondo.csv\nLa copie du programme se trouve à côté de l'exécutable, dans : "
         "/opt/merivane\nPour la prendre, déplacer le fichier hors du dossier de travail : au "
         "démarrage suivant, le programme y copie la sienne."},
        {"a start that kept the active dictionary the user changed",
         [](Start& s) {
             return s.told([&] {
                 // DBC2008.txt is the active dictionary. The expected text adds the line about
                 // untranslated texts and the hint to choose the language again, instead of the
                 // hint to move the file.
                 ReportKeptDataFiles(s.platform, {"DBC2008.txt"}, "/opt/merivane",
                                     s.app.dizionario);
             });
         },
         "Questi file della cartella di lavoro sono stati modificati e restano come sono: "
         "DBC2008.txt\nI testi aggiunti dopo la versione di un dizionario modificato appaiono in "
         "italiano.\nLa copia del programma è accanto all'eseguibile, in: /opt/merivane\n"
         "Per il dizionario in uso, DBC2008.txt, scegliere di nuovo la lingua nel menu Lingua.",
         "These files of the working folder were changed and are kept as they are: DBC2008.txt\n"
         "Texts added after the version of a changed dictionary show in Italian.\n"
         "The program's own copy lies beside the executable, in: /opt/merivane\n"
         "For the dictionary in use, DBC2008.txt, choose the language again in the Language menu.",
         "Ces fichiers du dossier de travail ont été modifiés et restent tels quels : "
         "DBC2008.txt\nLes textes ajoutés après la version d'un dictionnaire modifié s'affichent "
         "en italien.\nLa copie du programme se trouve à côté de l'exécutable, dans : "
         "/opt/merivane\nPour le dictionnaire en usage, DBC2008.txt, choisir de nouveau la langue "
         "dans le menu Langue."},
        {"\"Esegui\" on a southern dial: the plot window's button by its caption",
         [](Start& s) {
             // The user's latitude is saved and put back afterwards, so later rows run with the
             // same latitude as before. The negative value makes the dial southern, which triggers
             // the Invert X advice.
             const std::string typed = s.f.txtLAT.text();
             s.f.txtLAT.setText("-45");
             const std::string text = s.told([&] { s.f.cmdRun.userClick(); });
             s.f.txtLAT.setText(typed);
             return text;
         },
         "A grafico ottenuto usare il tasto Inverti X",
         "Once the drawing is done, use the Invert X button",
         "Une fois le tracé obtenu, utiliser le bouton Inverser X"},
        {"\"Esegui\" on a horizontal dial after \"Trasforma\"",
         [](Start& s) {
             // Inclination 90 is a horizontal dial. It is not put back, so every later row runs
             // with this dial.
             s.f.txtInc.setText("90");
             s.f.cmdTrasforma.userClick();
             return s.told([&] { s.f.cmdRun.userClick(); });
         },
         "Funzione disabilitata", "Function disabled", "Fonction désactivée"},
        {"\"Apri\" over an open document",
         [](Start& s) {
             // Giving the plot window a document caption makes Apri ask whether to close it.
             // Answering No ends the action after that one question. The empty caption afterwards
             // stops the next Apri from asking again.
             s.app.frmIX.setCaption("nord.mvd");
             s.platform.queueMsgBox(MsgResult::No);
             const std::string text = s.told([&] { s.f.mnuApri.userClick(); });
             s.app.frmIX.setCaption("");
             return text;
         },
         "Attenzione! Vuoi chiudere il file nord.mvd?",
         "Warning! Do you want to close the file nord.mvd?",
         "Attention ! Voulez-vous fermer le fichier nord.mvd?"},
        {"\"Apri\" of a file that is no document",
         [](Start& s) {
             // An empty file is offered to the open dialog. With no caption set, the only box
             // shown is the rejection.
             s.platform.writeFile("vuoto.mvd", "");
             s.platform.queueOpenFile("vuoto.mvd");
             return s.told([&] { s.f.mnuApri.userClick(); });
         },
         "File non riconosciuto!", "File not recognised!", "Fichier non reconnu !"},
        {"\"Salva\" of a document",
         [](Start& s) {
             // The save dialog's answer names the file that appears in the failure message.
             s.platform.queueSaveFile("nord.mvd");
             return s.toldWritingOnAFullDisk([&] { s.f.mnuSalva.userClick(); });
         },
         "Impossibile scrivere il file nord.mvd", "Cannot write the file nord.mvd",
         "Impossible d'écrire le fichier nord.mvd"},
        {"\"!\", the defaults saved",
         [](Start& s) { return s.toldWritingOnAFullDisk([&] { s.f.cmdSave.userClick(); }); },
         "Impossibile scrivere il file Merivane.dat", "Cannot write the file Merivane.dat",
         "Impossible d'écrire le fichier Merivane.dat"},
        {"\"DXF\"",
         [](Start& s) {
             // The name typed into the input box becomes nord.dxf in the message.
             s.platform.queueInputBox("nord");
             return s.toldWritingOnAFullDisk([&] { s.plot.cmdDxf.userClick(); });
         },
         "Impossibile scrivere il file nord.dxf", "Cannot write the file nord.dxf",
         "Impossible d'écrire le fichier nord.dxf"},
        {"\"Salva\", the bitmap",
         [](Start& s) {
             s.platform.queueSaveFile("nord.bmp");
             return s.toldWritingOnAFullDisk([&] { s.plot.cmdSave.userClick(); });
         },
         "Impossibile scrivere il file nord.bmp", "Cannot write the file nord.bmp",
         "Impossible d'écrire le fichier nord.bmp"},
        {"\"Lingua\" > \"Inglese\"",
         [](Start& s) { return s.toldWritingOnAFullDisk([&] { s.f.mnuInglese.userClick(); }); },
         "Impossibile scrivere il file Merivane.files", "Cannot write the file Merivane.files",
         "Impossible d'écrire le fichier Merivane.files"},
        {"\"Lingua\" > \"Inglese\" given up waiting on another running copy",
         [](Start& s) {
             s.platform.setLocksRefused(true, true);
             const std::string text = s.told([&] { s.f.mnuInglese.userClick(); });
             s.platform.setLocksRefused(false);
             return text;
         },
         "Impossibile scrivere il file Merivane.files\n"
         "Un'altra copia del programma in esecuzione occupa la cartella di lavoro.",
         "Cannot write the file Merivane.files\n"
         "Another running copy of the program holds the working folder.",
         "Impossible d'écrire le fichier Merivane.files\n"
         "Une autre copie du programme en cours d'exécution occupe le dossier de travail."},
        {"\"Load..\" when the world outline is a folder",
         [](Start& s) {
             // A folder in place of the working folder's outline makes the read fail. This row
             // then checks the read-failure message.
             fs::create_directory(s.platform.pathOf("mondo.csv"));
             return s.told([&] { s.f.cmdStati.userClick(); });
         },
         "Impossibile leggere il file mondo.csv", "Cannot read the file mondo.csv",
         "Impossible de lire le fichier mondo.csv"},
        {"printing the chosen page cells, none chosen",
         [](Start& s) { return s.told([&] { s.plot.PrintArea(); }); }, "Nessuna area selezionata",
         "No area selected", "Aucune zone sélectionnée"},
        {"\"Stampa\" on a printer that fails",
         [](Start& s) {
             // The expected text keeps the printer's own error string, Printer error, unchanged in
             // every language. Only the prefix is translated.
             s.platform.recordingPrinter().failNextCall();
             return s.told([&] { s.plot.cmdStampa.userClick(); });
         },
         "Stampa non riuscita: Printer error", "Printing failed: Printer error",
         "Échec de l'impression: Printer error"},
        {"the About box's description",
         [](Start& s) {
             // Opens the About box, reads its label, then closes it with OK, so the form does not
             // stay open for later rows.
             s.f.M_about.userClick();
             const std::string text = s.app.about.lblDescription.caption();
             s.app.about.cmdOK.userClick();
             return text;
         },
         "Progettazione di meridiane: linee orarie, linee diurne e altro per un piano di "
         "qualsiasi orientamento",
         "Sundial designer: hour lines, day lines and more for a plane of any orientation",
         "Conception de cadrans solaires : lignes horaires, lignes diurnes et plus pour un plan "
         "de toute orientation"},
        {"\"Esegui\" at latitude 95",
         [](Start& s) {
             // Afterwards the latitude is set to 45, not to the value typed earlier.
             s.f.txtLAT.setText("95");
             const std::string text = s.told([&] { s.f.cmdRun.userClick(); });
             s.f.txtLAT.setText("45");
             return text;
         },
         "Latitudine non valida (da -90 a 90 gradi)", "Invalid latitude (from -90 to 90 degrees)",
         "Latitude non valide (de -90 à 90 degrés)"},
        {"\"Esegui\" with the Qibla place at latitude 95",
         [](Start& s) {
             // Only the Qibla latitude is out of range here, so the message names the Qibla. The
             // place's latitude is then put back to 21.42527.
             s.f.txtQlat.setText("95");
             const std::string text = s.told([&] { s.f.cmdRun.userClick(); });
             s.f.txtQlat.setText("21.42527");
             return text;
         },
         "Latitudine della Qibla non valida (da -90 a 90 gradi)",
         "Invalid Qibla latitude (from -90 to 90 degrees)",
         "Latitude de la Qibla non valide (de -90 à 90 degrés)"},
        {"the board's \"Esegui\" at latitude -91",
         [](Start& s) {
             // Opens the declination board. The next row uses the board without opening it again.
             s.f.mnuAusiliaria.userClick();
             s.app.frmDeclin.txtLAT.setText("-91");
             return s.told([&] { s.app.frmDeclin.cmdCalcola.userClick(); });
         },
         "Latitudine non valida (da -90 a 90 gradi)", "Invalid latitude (from -90 to 90 degrees)",
         "Latitude non valide (de -90 à 90 degrés)"},
        {"the board's \"Esegui\" on 32 December",
         [](Start& s) {
             // Latitude goes back to 45 from the previous row's -91, so the only invalid input
             // here is the day, 32.
             frmDeclin& board = s.app.frmDeclin;
             board.txtLAT.setText("45");
             board.txtDay.setText("32");
             board.txtMonth.setText("12");
             return s.told([&] { board.cmdCalcola.userClick(); });
         },
         "Data o ora non valida", "Invalid date or time", "Date ou heure non valide"},
        {"the board's \"Esegui\" with the sun below the horizon",
         [](Start& s) {
             // The board is opened again, and the latitude, longitude, date and time are set so
             // that the sun is below the horizon there. The result text reports no shadow instead
             // of a declination.
             s.f.mnuAusiliaria.userClick();
             frmDeclin& board = s.app.frmDeclin;
             board.txtLAT.setText("45.748");
             board.txtLON.setText("0");
             for (const auto& [box, text] :
                  {std::pair{&board.txtDay, "13"}, std::pair{&board.txtMonth, "12"},
                   std::pair{&board.txtYear, "2026"}, std::pair{&board.txtHH, "16"},
                   std::pair{&board.txtMM, "55"}, std::pair{&board.txtSS, "0"}}) {
                 box->setText(text);
             }
             board.cmdCalcola.userClick();
             // The answer is the second CRLF-separated line of the result. at(1) throws if the
             // result has fewer than two lines, and gtest records that as a failure.
             return SplitCrLf(board.txtResult.text()).at(1);
         },
         "Declinazione del quadrante solare: il Sole è sotto l'orizzonte, nessuna ombra da "
         "misurare",
         "Declination of the sundial: the Sun is below the horizon, no shadow to measure",
         "Déclinaison du cadran solaire: le Soleil est sous l'horizon, pas d'ombre à mesurer"},
    };
    // The same static vector is returned on every call, so the three starts share one set of
    // lambdas.
    return texts;
}

// The words of the instructions picture, opened from the board, by the
// first label that carries each.
struct Word {
    // Position in the instruction picture's lblWord array. Positions 5, 6, 8 and 9 are not listed,
    // because they repeat earlier words. The test's second loop checks them.
    int index;
    const char* italian;
    const char* english;
    const char* french;
};

const Word kWords[] = {
    {0, "AZ azimut del Sole", "AZ azimuth of the Sun", "AZ azimut du Soleil"},
    {1, "az azimut del Sole rispetto alla perpendicolare al quadrante",
     "az azimuth of the Sun with respect to the perpendicular to the sundial",
     "az azimut du Soleil par rapport à la perpendiculaire au cadran"},
    {2, "d = declinazione", "d = declination", "d = déclinaison"},
    {3, "perpendicolare", "perpendicular", "perpendiculaire"},
    {4, "Sole", "Sun", "Soleil"},
    {7, "quadrante", "dial plate", "plan du cadran"},
    {10, "Sud", "South", "Sud"},
};

// Any value other than Italian or English falls through to the French text.
const char* In(Language language, const char* italian, const char* english, const char* french) {
    return language == Italian ? italian : language == English ? english : french;
}

TEST(MessagesInEveryLanguage, EachTextTheUserMeetsIsInTheChosenLanguage) {
    for (const Language language : {Italian, English, French}) {
        SCOPED_TRACE(In(language, "Italian", "English", "French"));
        // Each language gets a fresh Start, with its own platform and working folder, so
        // dictionaries and message boxes do not carry over between languages.
        Start start(language);
        for (const Text& text : Texts()) {
            SCOPED_TRACE(text.where);
            EXPECT_EQ(text.meet(start), In(language, text.italian, text.english, text.french));
        }

        // The board is still open from the last table row, so its Info button can open the
        // instruction picture.
        start.app.frmDeclin.cmdInfo.userClick();
        const frmInfoDec& instructions = start.app.frmInfoDec;
        // Stops this test here if the picture did not open, since the label checks below would
        // mean nothing.
        ASSERT_TRUE(instructions.isLoaded());
        for (const Word& word : kWords) {
            SCOPED_TRACE(word.italian);
            // at() throws if the picture has fewer labels than an index in kWords, and gtest
            // records that as a failure.
            EXPECT_EQ(instructions.lblWord.at(word.index).caption(),
                      In(language, word.italian, word.english, word.french));
        }
        // Every word of the picture is one of those, in this language.
        for (const Label& label : instructions.lblWord) {
            // A label passes if its caption equals any listed word in the current language. This
            // also covers the repeated positions not named in kWords.
            bool known = false;
            for (const Word& word : kWords) {
                known = known ||
                        label.caption() == In(language, word.italian, word.english, word.french);
            }
            EXPECT_TRUE(known) << label.caption();
        }
    }
}

}  // namespace
}  // namespace merivane::testing
