#pragma once
// Where a report's routine writes its text on the screen: what a report
// window (app/report_window.h) offers the report writers, and nothing of the
// window itself. A report's connector binds the session's window and hands it
// to the routine as this, so the routines of a run write a report without
// seeing a window.

#include <functional>
#include <string>
#include <vector>

#include "runtime/colour.h"
#include "runtime/print_buffer.h"

namespace merivane {

class ReportSink {
public:
    // Prints a report on paper as its printer twin prints it (the twin's
    // document, colours and failures), from the text the window shows.
    using PaperPrint = std::function<void(const PrintBuffer& shown)>;

    // The start of a screen writer's report: a window that reloads empty is
    // emptied, then loaded and shown.
    virtual void beginReport() = 0;
    // How the report begun last goes on paper, kept for the window's print
    // menu, which prints what the window shows through it.
    virtual void keepPaperPrint(PaperPrint print) = 0;
    // Loads and shows what the report holds, keeping its text: the window a
    // printer twin names.
    virtual void showReport() = 0;
    // One print statement (print zones of 14 columns, runtime/print_buffer.h).
    virtual void Print(const std::vector<PrintItem>& items) = 0;
    // A paragraph on a line of its own, each of names kept whole
    // (PrintBuffer::PrintParagraph).
    virtual void PrintParagraph(const std::string& text, const std::vector<std::string>& names) = 0;
    // The colour of the text printed from now on.
    virtual void ForeColor(Rgb colour) = 0;

protected:
    // Not deleted through: the session owns its windows.
    ~ReportSink() = default;
};

}  // namespace merivane
