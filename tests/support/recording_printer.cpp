/*
 * Tracks a printer's document, page and pen position as calls arrive and records each call tagged
 * with its document and page. An armed failure or cancellation throws before anything is recorded.
 */
#include "support/recording_printer.h"

#include <algorithm>

#include "runtime/run_time_error.h"

namespace merivane::testing {

void RecordingPrinter::setPageSize(double widthTwips, double heightTwips) {
    width_ = widthTwips;
    height_ = heightTwips;
}

std::vector<std::string> RecordingPrinter::printedLines() const {
    std::vector<std::string> out;
    for (const PrintLineCall& call : callsOf<PrintLineCall>()) {
        out.push_back(call.text);
    }
    return out;
}

std::vector<std::string> RecordingPrinter::printedLines(int document, int page) const {
    std::vector<std::string> out;
    for (const PrinterCall& call : calls_) {
        const auto* line = std::get_if<PrintLineCall>(&call.op);
        if (line != nullptr && call.document == document && call.page == page) {
            out.push_back(line->text);
        }
    }
    return out;
}

void RecordingPrinter::enter() {
    // A negative count means no failure is armed.
    if (failIn_ < 0) {
        return;
    }
    // The failure disarms itself, so only one call fails: after failAfter(2), two calls pass, the
    // third throws and later ones pass again.
    if (failIn_ == 0) {
        failIn_ = -1;
        throw RunTimeError(RunTimeErrorKind::FileError, "Printer error");
    }
    --failIn_;
}

void RecordingPrinter::draw(PrinterOp op) {
    // Cancelling waits for the first drawing of a document, while page_ is still 0; endDocument
    // sets page_ back to 0 for the next one.
    if (cancelNext_ && page_ == 0) {
        cancelNext_ = false;
        throw PrintCancelled();
    }
    enter();
    // Drawing on a document with no page yet opens page 1.
    page_ = std::max(page_, 1);
    record(std::move(op));
}

void RecordingPrinter::printLine(const std::string& utf8) {
    draw(PrintLineCall{x_, y_, utf8});
    // Each printed line returns to the left edge and moves down one line height.
    x_ = 0;
    y_ += textMetrics().lineHeight;
}

void RecordingPrinter::newPage() {
    enter();
    // A new page with nothing printed yet still leaves page 1 behind, blank.
    page_ = std::max(page_, 1) + 1;
    x_ = 0;
    y_ = 0;
    record(NewPageCall{});
    if (log_) {
        log_("printer:newPage");
    }
}

void RecordingPrinter::endDoc() {
    enter();
    record(EndDocCall{});
    ++ended_;
    endDocument();
    if (log_) {
        log_("printer:endDoc");
    }
}

void RecordingPrinter::abortDoc() {
    // Unlike endDoc, aborting skips enter, so an armed failure never stops it.
    record(AbortDocCall{});
    ++aborted_;
    endDocument();
    if (log_) {
        log_("printer:abortDoc");
    }
}

// Starts the next document: its number goes up, and the page and position return to 0.
void RecordingPrinter::endDocument() {
    ++document_;
    page_ = 0;
    x_ = 0;
    y_ = 0;
}

}  // namespace merivane::testing
