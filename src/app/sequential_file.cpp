#include "app/sequential_file.h"

#include <algorithm>
#include <utility>

#include "runtime/run_time_error.h"
#include "ui/file_reading.h"
#include "ui/file_replacement.h"

namespace merivane {

std::string SequentialInput::readField(QuoteEnd end) {
    while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) {
        ++pos_;
    }
    if (atEnd()) {
        throw RunTimeError(RunTimeErrorKind::FileError, "Input past end of file");
    }
    std::string field;
    if (bytes_[pos_] == '"') {
        const std::size_t close = closingQuote(pos_, end);
        const std::size_t stop = close == std::string::npos ? bytes_.size() : close;
        field = bytes_.substr(pos_ + 1, stop - pos_ - 1);
        pos_ = close == std::string::npos ? bytes_.size() : close + 1;
        pos_ = std::min(bytes_.find_first_of(",\r\n", pos_), bytes_.size());
    } else {
        const std::size_t stop = std::min(bytes_.find_first_of(",\r\n", pos_), bytes_.size());
        field = bytes_.substr(pos_, stop - pos_);
        field.erase(field.find_last_not_of(' ') + 1);
        pos_ = stop;
    }
    skipDelimiter();
    return field;
}

std::size_t SequentialInput::closingQuote(std::size_t open, QuoteEnd end) const {
    if (end == QuoteEnd::NextQuote) {
        return bytes_.find('"', open + 1);
    }
    const char* delimiters = end == QuoteEnd::LastBeforeLineEnd ? "\r\n" : ",\r\n";
    std::size_t last = std::string::npos;
    for (std::size_t q = bytes_.find('"', open + 1); q != std::string::npos;
         q = bytes_.find('"', q + 1)) {
        const std::size_t next = bytes_.find_first_not_of(" \t", q + 1);
        if (next == std::string::npos ||
            std::string_view(delimiters).find(bytes_[next]) != std::string_view::npos) {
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
