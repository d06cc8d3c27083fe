/*
 * Implements ReportWindow. The writer calls load the window, feed its PrintBuffer and notify the
 * text observers after each change. The print menu runs through runOwnHandler, whose nesting count
 * lets Form_Unload put off a close until the outermost handler returns.
 */
#include "app/report_window.h"

#include "app/dizionario.h"
#include "ui/event_entry.h"

namespace merivane {

ReportWindow::ReportWindow(Dizionario& dizionario, std::string name, std::string caption,
                           int clientWidth, int clientHeight, Start start, bool centred)
    : Form(std::move(name), std::move(caption)), dizionario_(dizionario), start_(start) {
    setClientSize(clientWidth, clientHeight);
    if (centred) {
        setPlacement(FormPlacement::CentreScreen);
    }
}

void ReportWindow::beginReport() {
    if (start_ == Start::ReloadEmpty) {
        // An unload here would be cancelled by Form_Unload and carried out only later, so the text
        // is cleared in place to give this report an empty window now.
        if (handlerRunning()) {
            clearText();
        } else {
            unload();
        }
    }
    show();
    // Keeps the index of the buffer's last line as where this report begins.
    firstLineOfReport_ = output_.lines().size() - 1;
}

void ReportWindow::Print(std::initializer_list<PrintItem> items) {
    load();
    output_.Print(items);
    textObservers_.notify();
}

void ReportWindow::Print(const std::vector<PrintItem>& items) {
    load();
    output_.Print(items);
    textObservers_.notify();
}

void ReportWindow::PrintParagraph(const std::string& text, const std::vector<std::string>& names) {
    load();
    output_.PrintParagraph(text, names);
    textObservers_.notify();
}

void ReportWindow::runOwnHandler(const std::function<void()>& body) {
    ++handlersRunning_;
    runEventHandler(body);
    --handlersRunning_;
    // Only the outermost handler, once the count is back to 0, carries out a deferred close; the
    // flag is cleared first, so the unload runs once.
    if (handlersRunning_ == 0 && unloadPending_) {
        unloadPending_ = false;
        unload();
    }
}

void ReportWindow::runPrintMenu(const std::function<void()>& twin) {
    runOwnHandler([&] {
        // A closed window keeps its last text until it loads again: it
        // shows nothing.
        if (paperPrint_ && isLoaded() && !output_.text().empty()) {
            paperPrint_(output_);
        } else if (twin) {
            twin();
        }
    });
}

void ReportWindow::Form_Load() {
    clearText();
    dizionario_.TraduciForm(*this, dizionario_.NomeDizionario);
}

void ReportWindow::Form_Unload(int& cancel) {
    if (handlerRunning()) {
        unloadPending_ = true;
        // A nonzero cancel refuses the close that was asked for during a handler.
        cancel = 1;
    }
}

void ReportWindow::clearText() {
    output_.Clear();
    // Dropping paperPrint_ makes the print menu fall back to the twin until a writer keeps a new
    // one.
    paperPrint_ = nullptr;
    firstLineOfReport_ = 0;
    textObservers_.notify();
}

}  // namespace merivane
