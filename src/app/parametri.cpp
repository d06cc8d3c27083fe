#include "app/parametri.h"

#include <algorithm>
#include <utility>

#include "app/sequential_file.h"
#include "runtime/statement_guard.h"
#include "runtime/windows1252.h"
#include "ui/file_reading.h"
#include "ui/file_replacement.h"

namespace merivane {

std::string DefaultsLine(const std::string& key, const std::string& value) {
    return '"' + StorableText(key) + "\",\"" + StorableText(value) + "\"\r\n";
}

std::string Parametri::Leggi(const std::string& Chiave) {
    if (ElencoVoci_.empty()) {
        LeggiFile();
    }
    const auto row = find(Chiave);
    return row == ElencoVoci_.end() ? std::string() : row->second;
}

void Parametri::Scrivi(const std::string& Chiave, const std::string& Valore) {
    if (ElencoVoci_.empty()) {
        LeggiFile();
    }
    const auto row = find(Chiave);
    if (row != ElencoVoci_.end()) {
        row->second = Valore;
    } else {
        ElencoVoci_.emplace_back(Chiave, Valore);
    }
}

void Parametri::LeggiFile() {
    FileRead file = ReadRegularFile(nomeFile_);
    unreadable_ = file.outcome == ReadOutcome::Unreadable;
    if (file.outcome != ReadOutcome::Read) {
        return;
    }
    ElencoVoci_.clear();
    SequentialInput input(std::move(file.bytes));
    while (!input.atEnd()) {
        // A key with no value after it (an odd number of fields) keeps an
        // empty value, which no lookup applies.
        std::string key;
        std::string value;
        Attempt([&] { key = Windows1252ToUtf8(input.readField(QuoteEnd::LastBeforeDelimiter)); });
        Attempt([&] { value = Windows1252ToUtf8(input.readField(QuoteEnd::LastBeforeDelimiter)); });
        // A blank line reads as an empty pair: nothing to keep.
        if (!key.empty() || !value.empty()) {
            ElencoVoci_.emplace_back(std::move(key), std::move(value));
        }
    }
}

bool Parametri::ScriviFile(Platform& platform, const Translator& translate) const {
    // The pairs of a file that could not be read would be lost.
    if (unreadable_) {
        ReportCannotWrite(platform, nomeFile_, translate);
        return false;
    }
    std::string text;
    for (const auto& [key, value] : ElencoVoci_) {
        text += DefaultsLine(key, value);
    }
    return WriteFileOrReport(platform, nomeFile_, Utf8ToWindows1252(text), translate);
}

std::vector<std::pair<std::string, std::string>>::iterator Parametri::find(
    const std::string& Chiave) {
    return std::find_if(ElencoVoci_.begin(), ElencoVoci_.end(),
                        [&](const auto& row) { return row.first == Chiave; });
}

}  // namespace merivane
