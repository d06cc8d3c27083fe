#include "reports/printed_document.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/palette.h"
#include "runtime/run_time_error.h"
#include "runtime/word_wrap.h"
#include "ui/platform.h"
#include "ui/print_failure.h"

namespace merivane {

namespace {

// A continued line starts this many columns in.
constexpr std::size_t kContinuationIndent = 4;

// One column of a line: a character (UTF-8) of a run, in the colour it is
// printed in, or the gap between two runs.
struct Cell {
    std::string character;  // empty in a gap
    Rgb colour = 0;
    bool gap() const { return character.empty(); }
    bool blank() const { return gap() || character == " "; }
};
using Cells = std::vector<Cell>;

Cells CellsOf(const PrintBuffer::Line& line, ReportColours colours) {
    Cells cells;
    for (const PrintBuffer::Run& run : line) {
        const Rgb colour = colours == ReportColours::Black ? QBColor(0) : run.colour;
        std::size_t column = static_cast<std::size_t>(std::max(run.column, 0));
        for (std::size_t i = 0; i < run.text.size();) {
            std::size_t end = i + 1;
            while (end < run.text.size() &&
                   (static_cast<unsigned char>(run.text[end]) & 0xC0) == 0x80) {
                ++end;
            }
            if (cells.size() <= column) {
                cells.resize(column + 1);
            }
            cells[column] = Cell{run.text.substr(i, end - i), colour};
            ++column;
            i = end;
        }
    }
    return cells;
}

// A line too wide for the page goes on over further lines, broken at a
// blank where one lies in the second half of the width, so that no digit
// is lost at the paper's edge.
std::vector<Cells> Fold(Cells cells, std::size_t width) {
    std::vector<Cells> pieces;
    while (cells.size() > width && width > kContinuationIndent) {
        std::size_t cut = width;
        for (std::size_t i = width; i > width / 2; --i) {
            if (cells[i].blank()) {
                cut = i;
                break;
            }
        }
        pieces.emplace_back(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(cut));
        auto rest = cells.begin() + static_cast<std::ptrdiff_t>(cut);
        while (rest != cells.end() && rest->blank()) {
            ++rest;
        }
        Cells next(kContinuationIndent);
        next.insert(next.end(), rest, cells.end());
        cells = std::move(next);
    }
    pieces.push_back(std::move(cells));
    return pieces;
}

// A paragraph goes on over as many lines as its words need, each measured
// in the printer's own font and starting at the margin, so that every word
// of it lies within the printable width; a stretch of keptWhole (bytes of
// the line's text) stands whole on one line.
std::vector<Cells> WrapParagraph(const Cells& cells, double width, const Printer& printer,
                                 const std::vector<LineSpan>& keptWhole) {
    std::string text;
    // Where each cell's character starts in text, and text's end.
    std::vector<std::size_t> starts;
    for (const Cell& cell : cells) {
        starts.push_back(text.size());
        text += cell.gap() ? " " : cell.character;
    }
    starts.push_back(text.size());
    auto cellAt = [&](std::size_t byte) {
        return cells.begin() +
               (std::lower_bound(starts.begin(), starts.end(), byte) - starts.begin());
    };
    std::vector<Cells> pieces;
    const TextMeasure widthOf = [&printer](std::string_view piece) {
        return printer.textWidth(std::string(piece));
    };
    for (const LineSpan& line : WrapAtWords(text, width, widthOf, keptWhole)) {
        pieces.emplace_back(cellAt(line.begin), cellAt(line.end));
    }
    return pieces;
}

// Prints the cells at height y: each stretch of text of one colour at its
// column, as the runs were printed.
void PrintCells(Printer& printer, const Cells& cells, double y, double charWidth) {
    std::size_t i = 0;
    while (i < cells.size()) {
        if (cells[i].gap()) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::string text;
        for (; i < cells.size() && !cells[i].gap() && cells[i].colour == cells[start].colour; ++i) {
            text += cells[i].character;
        }
        printer.text(kReportPageMargin + static_cast<double>(start) * charWidth, y, text,
                     cells[start].colour);
    }
}

}  // namespace

void PrintDocument(Printer& printer, const PrintBuffer& text, ReportColours colours) {
    const std::vector<PrintBuffer::Line>& lines = text.lines();
    // The last line is the open one: printed only when something stands on it.
    std::size_t count = lines.size();
    if (count > 0 && lines.back().empty()) {
        --count;
    }
    // One character and one line of the fixed-pitch font.
    const double charWidth = printer.textWidth("0");
    const double lineHeight = printer.textHeight("0");
    const double bottom = printer.heightTwips() - kReportPageMargin;
    const double printable = printer.widthTwips() - 2 * kReportPageMargin;
    const auto columns =
        static_cast<std::size_t>(std::max(0.0, printable / std::max(charWidth, 1.0)));

    double y = kReportPageMargin;
    bool first = true;
    for (std::size_t i = 0; i < count; ++i) {
        const std::vector<Cells> pieces =
            text.isParagraph(i)
                ? WrapParagraph(CellsOf(lines[i], colours), printable, printer, text.keptWhole(i))
                : Fold(CellsOf(lines[i], colours), columns);
        for (const Cells& piece : pieces) {
            if (!first && y + lineHeight > bottom) {
                printer.newPage();
                y = kReportPageMargin;
            }
            first = false;
            PrintCells(printer, piece, y, charWidth);
            y += lineHeight;
        }
    }
    printer.endDoc();
}

void PrintReport(Platform& platform, const PrintBuffer& text, ReportColours colours,
                 const Translator& translate) {
    if (text.text().empty()) {
        return;
    }
    try {
        PrintDocument(platform.printer(), text, colours);
    } catch (const RunTimeError& error) {
        AbandonReportPrint(platform, error, translate);
    }
}

void AbandonReportPrint(Platform& platform, const RunTimeError& error,
                        const Translator& translate) {
    platform.printer().abortDoc();
    ReportPrintFailure(platform, error, translate);
}

}  // namespace merivane
