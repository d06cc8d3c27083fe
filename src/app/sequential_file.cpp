#include "app/sequential_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "runtime/run_time_error.h"
#include "ui/file_reading.h"
#include "ui/file_replacement.h"

namespace merivane {

std::string SequentialInput::readField(QuoteEnd end) {
    return std::string(nextField(end));
}

std::string_view SequentialInput::nextField(QuoteEnd end) {
    while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) {
        ++pos_;
    }
    if (atEnd()) {
        throw RunTimeError(RunTimeErrorKind::FileError, "Input past end of file");
    }
    const std::string_view bytes(bytes_);
    std::string_view field;
    if (bytes[pos_] == '"') {
        const std::size_t close = closingQuote(pos_, end);
        const std::size_t stop = close == std::string::npos ? bytes.size() : close;
        field = bytes.substr(pos_ + 1, stop - pos_ - 1);
        pos_ = close == std::string::npos ? bytes.size() : close + 1;
        pos_ = delimiterFrom(pos_);
    } else {
        const std::size_t stop = delimiterFrom(pos_);
        field = bytes.substr(pos_, stop - pos_);
        const std::size_t kept = field.find_last_not_of(' ');
        field = field.substr(0, kept == std::string_view::npos ? 0 : kept + 1);
        pos_ = stop;
    }
    skipDelimiter();
    return field;
}

std::size_t SequentialInput::delimiterFrom(std::size_t pos) const {
    const char* const end = bytes_.data() + bytes_.size();
    const char* at = bytes_.data() + pos;
    // Eight bytes at a time while none of them can be a delimiter: with
    // kOnes * n in every byte, (v - kOnes * n) & ~v & kTops marks a word v
    // that holds a byte below n (n up to 128), so a comma leaves a mark in
    // word ^ (commas) with n = 1, and a line end (or another control byte
    // below 14) in the word itself. The word so marked is looked at byte by
    // byte.
    constexpr std::uint64_t kOnes = 0x0101010101010101, kTops = 0x8080808080808080;
    const auto below = [](std::uint64_t v, std::uint64_t n) {
        return ((v - kOnes * n) & ~v & kTops) != 0;
    };
    for (std::uint64_t word = 0; end - at >= 8; at += 8) {
        std::memcpy(&word, at, 8);
        if (below(word ^ (kOnes * ','), 1) || below(word, '\r' + 1)) {
            break;
        }
    }
    while (at < end && *at != ',' && *at != '\r' && *at != '\n') {
        ++at;
    }
    return static_cast<std::size_t>(at - bytes_.data());
}

std::size_t SequentialInput::closingQuote(std::size_t open, QuoteEnd end) const {
    if (end == QuoteEnd::NextQuote) {
        return bytes_.find('"', open + 1);
    }
    // What may follow the closing quote, blanks aside: a line end, or with
    // the delimiter rule a comma too. A file of millions of fields asks this
    // of each of them.
    const bool commaEnds = end == QuoteEnd::LastBeforeDelimiter;
    const auto endsField = [&](char c) {
        return c == '\r' || c == '\n' || (commaEnds && c == ',');
    };
    std::size_t last = std::string::npos;
    for (std::size_t q = bytes_.find('"', open + 1); q != std::string::npos;
         q = bytes_.find('"', q + 1)) {
        std::size_t next = q + 1;
        while (next < bytes_.size() && (bytes_[next] == ' ' || bytes_[next] == '\t')) {
            ++next;
        }
        if (next == bytes_.size() || endsField(bytes_[next])) {
            return q;
        }
        last = q;
    }
    return last;
}

void SequentialInput::skipDelimiter() {
    if (atEnd()) {
        return;
    }
    if (bytes_[pos_] == ',' || bytes_[pos_] == '\n') {
        ++pos_;
    } else if (bytes_[pos_] == '\r') {
        ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n') {
            ++pos_;
        }
    }
}

std::string WrittenField(std::string_view text) {
    std::string field;
    field.reserve(text.size() + 4);
    field += '"';
    field += text;
    field += "\"\r\n";
    return field;
}

std::string StorableText(std::string_view text) {
    std::string kept(text);
    std::erase_if(kept, [](char c) { return c == '"' || c == '\r' || c == '\n'; });
    return kept;
}

std::optional<std::string> ReadFileBytes(const std::string& path) {
    FileRead file = ReadRegularFile(path);
    if (file.outcome != ReadOutcome::Read) {
        return std::nullopt;
    }
    return std::move(file.bytes);
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
    if (!ReplaceFileWhole(path, bytes)) {
        throw RunTimeError(RunTimeErrorKind::FileError, "Cannot write " + path);
    }
}

}  // namespace merivane
