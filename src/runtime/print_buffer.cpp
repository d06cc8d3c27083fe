/*
 * Turns print statements into lines of coloured runs. Each item first becomes a Step; Write splits
 * text at line breaks, Append adds a piece to the open line (lines_.back()), and EndLine opens a
 * new one at column 0. A zone move only changes column_, so the next run starts after a gap that
 * lineText fills with blanks. PrintParagraph records the lines it prints, with the spans of the
 * names in each, in ascending order for paragraphAt's binary search.
 */
#include "runtime/print_buffer.h"

#include <algorithm>

#include "runtime/number_text.h"

namespace merivane {
namespace {

// Columns taken by UTF-8 text: one per character, not per byte.
int Columns(std::string_view utf8) {
    // A byte of the form 10xxxxxx continues a character, so counting the other bytes counts
    // characters: "é" is two bytes but one column.
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// An item ready to print: text, or a move to the next zone, or nothing (";").
struct Step {
    enum class Kind { Text, Zone, Join } kind;
    std::string text;
};

// Number items become text here, where PrintedNumber may throw; Spaces falls through to a run of
// blanks, and a negative count gives none.
Step ToStep(const PrintItem& item) {
    switch (item.kind) {
        case PrintItem::Kind::Text:
            return {Step::Kind::Text, item.text};
        case PrintItem::Kind::Number:
            return {Step::Kind::Text, PrintedNumber(item.number)};
        case PrintItem::Kind::Zone:
            return {Step::Kind::Zone, {}};
        case PrintItem::Kind::Join:
            return {Step::Kind::Join, {}};
        case PrintItem::Kind::Spaces:
            break;
    }
    return {Step::Kind::Text, std::string(static_cast<std::size_t>(std::max(item.count, 0)), ' ')};
}

// Where each of names stands in text, in the order they stand.
std::vector<LineSpan> Occurrences(std::string_view text, const std::vector<std::string>& names) {
    std::vector<LineSpan> found;
    for (const std::string& name : names) {
        if (name.empty()) {
            continue;
        }
        // Searching again from the end of each match finds occurrences that do not overlap: "aa"
        // in "aaa" is found once, at 0.
        for (std::size_t at = text.find(name); at != std::string_view::npos;
             at = text.find(name, at + name.size())) {
            found.push_back({at, at + name.size()});
        }
    }
    // Spans are collected name by name, so sorting puts them in the order they stand in the text.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

PrintBuffer::PrintBuffer() : lines_(1) {}

void PrintBuffer::Print(std::initializer_list<PrintItem> items) {
    PrintStatement(items);
}

void PrintBuffer::Print(const std::vector<PrintItem>& items) {
    PrintStatement(items);
}

void PrintBuffer::PrintParagraph(const std::string& text, const std::vector<std::string>& names) {
    if (!lines_.back().empty()) {
        EndLine();
    }
    // The open line is empty here. Print ends the last line it writes, so the paragraph's lines
    // run from first up to the line before the new open one; there are several when the text holds
    // line breaks.
    const std::size_t first = lines_.size() - 1;
    Print({text});
    // Names are searched line by line, so a name that a line break in the text splits is not
    // found.
    for (std::size_t line = first; line + 1 < lines_.size(); ++line) {
        paragraphs_.push_back({line, Occurrences(lineText(lines_[line]), names)});
    }
}

const PrintBuffer::ParagraphLine* PrintBuffer::paragraphAt(std::size_t line) const {
    // Depends on paragraphs_ being ascending. This holds because PrintParagraph only adds lines
    // after every earlier one, and Clear empties both lists.
    const auto at = std::lower_bound(
        paragraphs_.begin(), paragraphs_.end(), line,
        [](const ParagraphLine& paragraph, std::size_t wanted) { return paragraph.line < wanted; });
    return at != paragraphs_.end() && at->line == line ? &*at : nullptr;
}

bool PrintBuffer::isParagraph(std::size_t line) const {
    return paragraphAt(line) != nullptr;
}

const std::vector<LineSpan>& PrintBuffer::keptWhole(std::size_t line) const {
    // For a table's line, a static empty vector gives a reference that stays valid.
    static const std::vector<LineSpan> kNone;
    const ParagraphLine* paragraph = paragraphAt(line);
    return paragraph != nullptr ? paragraph->keptWhole : kNone;
}

template <class Items>
void PrintBuffer::PrintStatement(const Items& items) {
    // Every item becomes text before anything is written, so a number that throws leaves the
    // buffer unchanged.
    std::vector<Step> steps;
    steps.reserve(items.size());
    for (const PrintItem& item : items) {
        steps.push_back(ToStep(item));
    }
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::Kind::Text:
                Write(step.text);
                break;
            case Step::Kind::Zone:
                if (column_ > 0) {
                    // Column 5 moves to 14 and column 14 to 28: the next multiple strictly after
                    // the current column.
                    column_ = (column_ / kZoneWidth + 1) * kZoneWidth;
                }
                break;
            case Step::Kind::Join:
                break;
        }
    }
    // Only a trailing Zone or Join leaves the line open; by now Number and Spaces items are Text
    // steps.
    if (steps.empty() || steps.back().kind == Step::Kind::Text) {
        EndLine();
    }
}

void PrintBuffer::Write(const std::string& text) {
    // Line breaks inside a text end the line there, as if printed separately.
    std::string_view rest = text;
    // Each piece up to a '\n' is written and its line ended: "a\r\nb" puts "a" on an ended line
    // and "b" on the open one.
    for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        std::string_view piece = rest.substr(0, end);
        if (!piece.empty() && piece.back() == '\r') {
            piece.remove_suffix(1);
        }
        Append(piece);
        EndLine();
        rest.remove_prefix(end + 1);
    }
    Append(rest);
}

void PrintBuffer::Append(std::string_view piece) {
    if (piece.empty()) {
        return;
    }
    Line& line = lines_.back();
    // A piece that continues the last run in colour and column is added to that run. After a zone
    // move or a colour change, it starts a new run at column_.
    if (!line.empty() && line.back().colour == colour_ &&
        line.back().column + Columns(line.back().text) == column_) {
        line.back().text += piece;
    } else {
        line.push_back({column_, std::string(piece), colour_});
    }
    column_ += Columns(piece);
}

void PrintBuffer::EndLine() {
    lines_.emplace_back();
    column_ = 0;
}

std::string PrintBuffer::lineText(const Line& line) {
    std::string text;
    int column = 0;
    for (const Run& run : line) {
        // The max keeps a run placed before text already written from asking for a negative number
        // of blanks.
        text.append(static_cast<std::size_t>(std::max(run.column - column, 0)), ' ');
        text += run.text;
        column = std::max(column, run.column) + Columns(run.text);
    }
    return text;
}

std::string PrintBuffer::text() const {
    std::string all;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        all += lineText(lines_[i]);
        // The open line gets no CR LF, so after a finished statement the text ends with CR LF
        // followed by the empty open line.
        if (i + 1 < lines_.size()) {
            all += "\r\n";
        }
    }
    return all;
}

void PrintBuffer::Clear() {
    // A single empty open line keeps lines_ from ever being empty.
    lines_.assign(1, Line());
    paragraphs_.clear();
    column_ = 0;
    colour_ = 0;
}

}  // namespace merivane
