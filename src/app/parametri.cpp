#include "app/parametri.h"

#include <algorithm>
#include <unordered_map>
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

std::vector<std::string> Parametri::LeggiValori(const std::vector<std::string_view>& Chiavi) {
    // Each key asked for and not yet found, by its places among the keys:
    // the first pair of a key gives its value.
    std::unordered_map<std::string_view, std::vector<std::size_t>> asked;
    for (std::size_t i = 0; i < Chiavi.size(); ++i) {
        asked[Chiavi[i]].push_back(i);
    }
    std::vector<std::string> values(Chiavi.size());
    const auto take = [&](std::string_view key, const auto& value) {
        const auto found = asked.find(key);
        if (found != asked.end()) {
            for (std::size_t i : found->second) {
                values[i] = value();
            }
            asked.erase(found);
        }
    };
    if (!ElencoVoci_.empty()) {
        for (const auto& [key, value] : ElencoVoci_) {
            take(key, [&] { return value; });
        }
        return values;
    }
    LeggiCoppie([&](std::string_view key, std::string_view value) {
        // The keys are compared in UTF-8; an ASCII key, as every key the
        // program writes is, is the same in the file.
        if (IsAscii(key)) {
            take(key, [&] { return Windows1252ToUtf8(value); });
        } else {
            take(Windows1252ToUtf8(key), [&] { return Windows1252ToUtf8(value); });
        }
    });
    return values;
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

template <class Pair>
void Parametri::LeggiCoppie(Pair&& pair) {
    FileRead file = ReadRegularFile(nomeFile_);
    unreadable_ = file.outcome == ReadOutcome::Unreadable;
    if (file.outcome != ReadOutcome::Read) {
        return;
    }
    SequentialInput input(std::move(file.bytes));
    while (!input.atEnd()) {
        // A key with no value after it (an odd number of fields) keeps an
        // empty value, which no lookup applies.
        std::string_view key;
        std::string_view value;
        Attempt([&] { key = input.nextField(QuoteEnd::LastBeforeDelimiter); });
        Attempt([&] { value = input.nextField(QuoteEnd::LastBeforeDelimiter); });
        // A blank line reads as an empty pair: nothing to keep.
        if (!key.empty() || !value.empty()) {
            pair(key, value);
        }
    }
}

void Parametri::LeggiFile() {
    LeggiCoppie([&](std::string_view key, std::string_view value) {
        ElencoVoci_.emplace_back(Windows1252ToUtf8(key), Windows1252ToUtf8(value));
    });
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
