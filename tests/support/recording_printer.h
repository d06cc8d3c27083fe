#pragma once
// A Printer for tests: records every call with the document and page it fell
// on, keeps the current position and page number as a printer does, and can
// be told to fail (throw a file error) at a chosen later call, or to have the
// user cancel the next document, to test how printing recovers.

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "support/recorded_drawing.h"
#include "ui/platform.h"

namespace merivane::testing {

struct PrintLineCall {
    double x, y;
    std::string text;
    bool operator==(const PrintLineCall&) const = default;
};
struct NewPageCall {
    bool operator==(const NewPageCall&) const = default;
};
struct EndDocCall {
    bool operator==(const EndDocCall&) const = default;
};
struct AbortDocCall {
    bool operator==(const AbortDocCall&) const = default;
};

using PrinterOp = std::variant<ClearCall, LineCall, PointCall, CircleCall, BoxCall, TextCall,
                               PrintLineCall, NewPageCall, EndDocCall, AbortDocCall>;

struct PrinterCall {
    int document;  // 0 for the first document, counting ended and aborted ones
    int page;      // the page number after the call
    PrinterOp op;
    bool operator==(const PrinterCall&) const = default;
};

class RecordingPrinter : public RecordsDrawing<RecordingPrinter, Printer> {
public:
    // A4 paper in twips.
    static constexpr double kA4Width = 11906;
    static constexpr double kA4Height = 16838;

    RecordingPrinter() = default;

    void setPageSize(double widthTwips, double heightTwips);
    // Told of newPage, endDoc and abortDoc ("printer:newPage", ...), so that
    // the platform can keep them in its log of calls.
    void setLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }

    // The call after callsThatSucceed more calls throws RunTimeError
    // (FileError) and records nothing; abortDoc never fails.
    void failAfter(int callsThatSucceed) { failIn_ = callsThatSucceed; }
    void failNextCall() { failAfter(0); }
    // The first drawing of the next document throws PrintCancelled, as when
    // the user cancels naming the PDF file, and records nothing.
    void cancelNextDocument() { cancelNext_ = true; }

    const std::vector<PrinterCall>& calls() const { return calls_; }
    template <typename Op>
    std::vector<Op> callsOf() const {
        return CallsOfKind<Op>(calls_,
                               [](const PrinterCall& call) -> const PrinterOp& { return call.op; });
    }
    // The texts of printLine, in order; of one document and page.
    std::vector<std::string> printedLines() const;
    std::vector<std::string> printedLines(int document, int page) const;
    int endedDocuments() const { return ended_; }
    int abortedDocuments() const { return aborted_; }
    void forget() { calls_.clear(); }

    double widthTwips() const override { return width_; }
    double heightTwips() const override { return height_; }

    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    void setCurrentX(double twips) override { x_ = twips; }
    void setCurrentY(double twips) override { y_ = twips; }
    void printLine(const std::string& utf8) override;
    void newPage() override;
    void endDoc() override;
    void abortDoc() override;
    int page() const override { return page_; }

private:
    // Throws when the armed failure is due.
    void enter();
    // Something is printed on the current page.
    void draw(PrinterOp op);
    friend RecordsDrawing<RecordingPrinter, Printer>;
    template <class Call>
    void drawn(Call call) {
        draw(std::move(call));
    }
    void record(PrinterOp op) { calls_.push_back(PrinterCall{document_, page_, std::move(op)}); }
    void endDocument();

    double width_ = kA4Width;
    double height_ = kA4Height;
    std::function<void(const std::string&)> log_;
    int failIn_ = -1;
    bool cancelNext_ = false;
    std::vector<PrinterCall> calls_;
    double x_ = 0;
    double y_ = 0;
    int page_ = 0;
    int document_ = 0;
    int ended_ = 0;
    int aborted_ = 0;
};

}  // namespace merivane::testing
