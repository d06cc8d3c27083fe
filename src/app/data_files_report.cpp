// What the start tells the user of the data files it could not copy and of
// those it kept as the user changed them (declared in app/data_files.h).

#include <algorithm>

#include "app/data_files.h"
#include "app/data_files_record.h"
#include "app/dizionario.h"
#include "ui/file_replacement.h"
#include "ui/platform.h"

namespace merivane {

namespace {

// The names after the text, the first after a blank, the others after a
// comma.
std::string Naming(std::string text, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        text += (&name == &names.front() ? " " : ", ") + name;
    }
    return text;
}

// The name under which Dizionario reads a dictionary file ("DB", the name,
// ".txt").
std::string DictionaryName(std::string_view file) {
    return std::string(file.substr(2, file.size() - 6));
}

// The text in the language the running dictionary speaks. An active
// dictionary the user changed may be older than the text: then the working
// folder's language source of that language, which the start has just
// brought up to this build (unless the user changed it too), gives it.
std::string InTheRunningLanguage(const Dizionario& running, const std::string& text) {
    const std::string translated = running.Traduci(text);
    const std::string language = running.Lingua();
    if (translated != text || language == Dizionario::kLinguaItaliana) {
        return translated;
    }
    for (const std::string_view source : {kFrenchSource, kEnglishSource}) {
        Dizionario dictionary;
        dictionary.CaricaDizionario(DictionaryName(source));
        if (dictionary.Lingua() == language) {
            return dictionary.Traduci(text);
        }
    }
    return translated;
}

// Why the record's lock was not had, where another copy held it: waiting
// for that copy to end is the cure.
std::string HeldByARunningCopy(const Translator& translate) {
    return Translated(translate,
                      "Un'altra copia del programma in esecuzione occupa la cartella di lavoro.");
}

bool AnyOf(const std::vector<std::string>& kept, std::initializer_list<std::string_view> files) {
    return std::ranges::any_of(kept, [&](const std::string& name) {
        return std::ranges::find(files, name) != files.end();
    });
}

}  // namespace

void ReportFailedDataCopies(Platform& platform, const DataFilesUpdate& update,
                            const Translator& translate) {
    if (update.failed.empty()) {
        return;
    }
    std::string told = Naming(
        Translated(translate, "Impossibile copiare i file di dati nella cartella di lavoro:"),
        update.failed);
    if (update.heldByARunningCopy) {
        told += "\n" + HeldByARunningCopy(translate) + "\n" +
                Translated(translate, "I file saranno copiati all'avvio seguente.");
    }
    platform.msgBox(told, MsgButtons::Ok, MsgIcon::Exclamation, "");
}

void ReportRecordNotWritten(Platform& platform, bool heldByARunningCopy,
                            const Translator& translate) {
    ReportCannotWrite(platform, std::string(kDataFilesRecord), translate,
                      heldByARunningCopy ? HeldByARunningCopy(translate) : "");
}

void ReportKeptDataFiles(Platform& platform, const std::vector<std::string>& kept,
                         const std::string& programFolder, const Dizionario& running) {
    if (kept.empty()) {
        return;
    }
    const auto say = [&running](const std::string& text) {
        return InTheRunningLanguage(running, text);
    };
    std::string told = Naming(
        say("Questi file della cartella di lavoro sono stati modificati e restano come sono:"),
        kept);
    // A dictionary lacks the texts added after its version: the program
    // shows them as designed, in Italian.
    if (AnyOf(kept, {kActiveDictionary, kFrenchSource, kEnglishSource})) {
        told += "\n" + say("I testi aggiunti dopo la versione di un dizionario modificato "
                           "appaiono in italiano.");
    }
    told +=
        "\n" + say("La copia del programma è accanto all'eseguibile, in:") + " " + programFolder;
    // A file the working folder lacks is copied at the start; the active
    // dictionary is copied by "Lingua" alone (none is Italian).
    if (AnyOf(kept, {kFrenchSource, kEnglishSource, kWorldOutline})) {
        told += "\n" + say("Per prenderla, spostare altrove il file della cartella di lavoro: "
                           "all'avvio seguente il programma vi copia la sua.");
    }
    if (AnyOf(kept, {kActiveDictionary})) {
        told += "\n" + say("Per il dizionario in uso, DBC2008.txt, scegliere di nuovo la lingua "
                           "nel menu Lingua.");
    }
    platform.msgBox(told, MsgButtons::Ok, MsgIcon::Information, "");
}

}  // namespace merivane
