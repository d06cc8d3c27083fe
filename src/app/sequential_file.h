#pragma once
// Text fields of a sequential file, as the program's dictionary, caption-list,
// defaults and document files hold them. A field is either a text in double
// quotes, which may span lines, or an unquoted text that ends at the next comma
// or line end; writing a field puts it in double quotes and ends the line with
// CR LF. The functions work on the file's bytes; the caller converts the code
// page.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace merivane {

// Where a quoted field ends. Nothing inside a written field is escaped, so a
// text that held a double quote ends the field early under the platform's own
// rule; the other two rules read such files whole.
enum class QuoteEnd {
    // At the next double quote: the platform's own rule.
    NextQuote,
    // At the first double quote followed, blanks aside, by a line end or the
    // end of the file: quotes and commas inside the text stay in it. For files
    // that hold one field.
    LastBeforeLineEnd,
    // At the first double quote followed, blanks aside, by a comma, a line end
    // or the end of the file. For files of several fields a line.
    LastBeforeDelimiter,
};

class SequentialInput {
public:
    explicit SequentialInput(std::string bytes) : bytes_(std::move(bytes)) {}

    // Reads the next field: blanks and tabs before it are skipped; a quoted
    // field is the text between its quotes (line breaks included), after which
    // the rest up to the next comma or line end is skipped; an unquoted field
    // is the text up to the next comma or line end, trailing blanks dropped.
    // The comma or line end (CR LF, CR or LF) that ends it is consumed.
    // Throws RunTimeError (FileError, "Input past end of file") at the end.
    // With the two Last rules a quoted field whose quotes never meet the rule
    // ends at its last quote.
    std::string readField(QuoteEnd end = QuoteEnd::NextQuote);
    // The same field as a view into the input's bytes, valid while the input
    // lives: a reader of many fields copies none of them.
    std::string_view nextField(QuoteEnd end = QuoteEnd::NextQuote);

    bool atEnd() const { return pos_ >= bytes_.size(); }
    // The bytes read from, whole.
    std::string_view bytes() const { return bytes_; }
    // The same, handed over: the input is spent. The string itself is
    // handed, so the fields read stay views into it until it is moved from.
    std::string&& release() && { return std::move(bytes_); }

private:
    // The place of the first comma or line end from pos on, or the end of
    // the bytes.
    std::size_t delimiterFrom(std::size_t pos) const;
    // Consumes a comma or line end at pos_ when there is one.
    void skipDelimiter();
    // The closing quote of the quoted field whose opening quote is at open,
    // or npos when the field runs to the end of the bytes.
    std::size_t closingQuote(std::size_t open, QuoteEnd end) const;

    std::string bytes_;
    std::size_t pos_ = 0;
};

// The bytes one written field puts in a file: the text in double quotes, CR LF.
std::string WrittenField(std::string_view text);

// The text without its double quotes and line breaks (CR, LF): what the
// defaults and document writers store of a text, since nothing inside a
// written field is escaped and such a character would end the field early.
std::string StorableText(std::string_view text);

// The whole content of a file, as bytes; nothing when it is missing or
// cannot be read (ReadRegularFile: what is not a regular file of a sane size
// is never opened).
std::optional<std::string> ReadFileBytes(const std::string& path);

// Replaces the file with the bytes, whole or not at all (ReplaceFileWhole).
// Throws RunTimeError (FileError) when it cannot be written; the old file is
// then as it was.
void WriteFileBytes(const std::string& path, std::string_view bytes);

}  // namespace merivane
