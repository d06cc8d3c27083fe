#pragma once
// Parametri: the defaults file "Merivane.dat" in the working folder, a table
// of key and value pairs in file order. Each user makes its own instance; the
// file is read at the first lookup or store and written whole, once, when the
// stores are done.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/sequential_file.h"
#include "ui/translator.h"

namespace merivane {

class Platform;

class Parametri {
public:
    static constexpr const char* kNomeFile = "Merivane.dat";

    // The value stored under Chiave (compared exactly, case included; the
    // first of several equal keys wins), or "" when there is none.
    std::string Leggi(const std::string& Chiave);
    // The values of several keys, each as Leggi finds it, read in one pass
    // over the file (or over the table, once a lookup or store has filled
    // it) however many pairs the file holds. Only the values asked for are
    // kept, and no table is filled: for a reader that writes nothing back.
    std::vector<std::string> LeggiValori(const std::vector<std::string_view>& Chiavi);
    // Stores Valore under Chiave in the table, replacing the first equal
    // key's value or appending the pair. Pairs of the file that no caller
    // knows are kept in their place.
    void Scrivi(const std::string& Chiave, const std::string& Valore);
    // Replaces the file with the table, whole or not at all; a file that
    // cannot be written keeps its old content and the failure is shown once.
    // A file that exists but could not be read is not written (its pairs
    // would be lost) and is reported the same way. Returns whether the file
    // was written. The failure is told in the language of translate.
    bool ScriviFile(Platform& platform, const Translator& translate) const;
    // The file exists but the last attempt could not read it: not a regular
    // file (a pipe, a device, a folder), or far too large.
    bool FileUnreadable() const { return unreadable_; }

    const std::string& NomeFile() const { return nomeFile_; }

    // The pairs in use, in file order, then the keys appended since.
    const std::vector<std::pair<std::string, std::string>>& ElencoVoci() const {
        return ElencoVoci_;
    }

private:
    // Fills the table from the file; a missing or unreadable file leaves it
    // empty, so the next lookup tries again. Only a regular file is opened.
    void LeggiFile();
    // The file's bytes, when it can be read; sets unreadable_.
    std::optional<SequentialInput> ApriFile();
    // Hands each pair of the file, as it stands there, to `pair`.
    template <class Pair>
    static void LeggiCoppie(SequentialInput& input, Pair&& pair);
    std::vector<std::pair<std::string, std::string>>::iterator find(const std::string& Chiave);

    std::string nomeFile_ = kNomeFile;
    std::vector<std::pair<std::string, std::string>> ElencoVoci_;
    bool unreadable_ = false;
};

// One line of the defaults file: the key and the value in double quotes, a
// comma between them, CR LF. Double quotes and line breaks are dropped from
// both, as nothing in the file is escaped; the texts stay in UTF-8.
std::string DefaultsLine(const std::string& key, const std::string& value);

}  // namespace merivane
