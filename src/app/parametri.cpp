#include "app/parametri.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "app/sequential_file.h"
#include "runtime/statement_guard.h"
#include "runtime/text_parts.h"
#include "runtime/windows1252.h"
#include "ui/file_reading.h"
#include "ui/file_replacement.h"

namespace merivane {

namespace {

// The keys asked for, each looked up in a few steps whatever the file's
// pairs: a file may hold millions of pairs no one asks for. An open table
// of a power of two slots, at most half of them used, so that a key not
// asked for meets an empty slot at once or nearly.
class AskedKeys {
public:
    explicit AskedKeys(const std::vector<std::string_view>& keys) {
        std::size_t size = 16;
        while (size < 2 * keys.size()) {
            size *= 2;
        }
        slots_.resize(size);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            Slot& slot = slotOf(keys[i]);
            slot.key = keys[i];
            slot.used = true;
            slot.places.push_back(i);
        }
    }

    // The places among the keys asked for of `key`, which is then forgotten,
    // as the first pair of a key gives its value; nothing for a key not asked
    // for, or forgotten.
    const std::vector<std::size_t>* take(std::string_view key) {
        Slot& slot = slotOf(key);
        if (!slot.used || slot.taken) {
            return nullptr;
        }
        slot.taken = true;
        return &slot.places;
    }

private:
    struct Slot {
        std::string_view key;
        bool used = false;
        bool taken = false;
        std::vector<std::size_t> places;
    };

    // A spread of the key's length and of three of its bytes, enough for
    // a few dozen keys.
    static std::size_t Hash(std::string_view key) {
        std::uint64_t h = key.size();
        if (!key.empty()) {
            const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(key[i]); };
            h = ((h * 257 + byte(0)) * 257 + byte(key.size() / 2)) * 257 + byte(key.size() - 1);
        }
        return static_cast<std::size_t>((h * 0x9E3779B97F4A7C15) >> 32);
    }

    // The key's slot, or the empty one where it would go.
    Slot& slotOf(std::string_view key) {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = Hash(key) & mask;; at = (at + 1) & mask) {
            if (!slots_[at].used || slots_[at].key == key) {
                return slots_[at];
            }
        }
    }

    std::vector<Slot> slots_;
};

}  // namespace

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
    // The first pair of a key gives its value.
    AskedKeys asked(Chiavi);
    std::vector<std::string_view> found(Chiavi.size());
    const auto take = [&](std::string_view key, std::string_view value) {
        if (const std::vector<std::size_t>* places = asked.take(key)) {
            for (std::size_t i : *places) {
                found[i] = value;
            }
        }
    };
    if (!ElencoVoci_.empty()) {
        for (const auto& [key, value] : ElencoVoci_) {
            take(key, value);
        }
        return {found.begin(), found.end()};
    }
    std::optional<SequentialInput> input = ApriFile();
    if (!input) {
        return std::vector<std::string>(Chiavi.size());
    }
    LeggiCoppie(*input, [&](std::string_view key, std::string_view value) {
        // The keys are compared in UTF-8; an ASCII key, as every key the
        // program writes is, is the same in the file.
        if (IsAscii(key)) {
            take(key, value);
        } else {
            take(Windows1252ToUtf8(key), value);
        }
    });
    // A file at the read bound is mostly one long value, which is taken out
    // of the file's own bytes.
    std::vector<std::string> values = TakeParts(std::move(*input).release(), found);
    for (std::string& value : values) {
        ConvertWindows1252ToUtf8(value);
    }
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

std::optional<SequentialInput> Parametri::ApriFile() {
    FileRead file = ReadRegularFile(nomeFile_);
    unreadable_ = file.outcome == ReadOutcome::Unreadable;
    if (file.outcome != ReadOutcome::Read) {
        return std::nullopt;
    }
    return SequentialInput(std::move(file.bytes));
}

template <class Pair>
void Parametri::LeggiCoppie(SequentialInput& input, Pair&& pair) {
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
    if (std::optional<SequentialInput> input = ApriFile()) {
        LeggiCoppie(*input, [&](std::string_view key, std::string_view value) {
            ElencoVoci_.emplace_back(Windows1252ToUtf8(key), Windows1252ToUtf8(value));
        });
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
