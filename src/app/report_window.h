#pragma once
// The base of the report windows: a window with no controls but its one print
// menu ("Stampa"), whose text is what the report writers print into it with
// the print statement (print zones of 14 columns), through what the window
// offers them (ReportSink). A window that reloads empty starts each report on
// a clean window; the others take each report below the last. The window
// translates itself as it loads.
//
// Its print menu prints the report the window shows, as that report's
// printer twin prints its own, whatever the boxes hold since; only a window
// that shows no report (never computed, or closed since) runs the twin, which
// computes the report from the boxes as they stand.
//
// A window is never closed while one of its own handlers runs (its print menu
// may run a printer dialog or let pending events in): a close asked for then
// is refused and carried out when the handler returns.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/report_sink.h"
#include "runtime/print_buffer.h"
#include "ui/form.h"
#include "ui/observers.h"

namespace merivane {

class Dizionario;

class ReportWindow : public Form, public ReportSink {
public:
    // Whether the window's screen writer closes it before each report.
    enum class Start { ReloadEmpty, PrintBelow };

    // The caption of every print menu.
    static constexpr const char* kPrintMenuCaption = "Stampa";

    Start start() const { return start_; }

    // The start of a screen writer's report: closes the window first when it
    // reloads empty (inside one of its own handlers it is emptied in place
    // instead), then loads and shows it.
    void beginReport() override;
    // Loads and shows the window, keeping its text.
    void showReport() override { show(); }
    void keepPaperPrint(PaperPrint print) override { paperPrint_ = std::move(print); }

    // One print statement at the window's print position; loads the window
    // when it is not loaded, as any use of a window does.
    void Print(std::initializer_list<PrintItem> items = {});
    void Print(const std::vector<PrintItem>& items) override;
    // A paragraph on a line of its own, which the window's view breaks at
    // whole words to the width it shows, each of names kept whole
    // (PrintBuffer::PrintParagraph).
    void PrintParagraph(const std::string& text,
                        const std::vector<std::string>& names = {}) override;
    // The colour of the text printed from now on. A window loads with black
    // text; a window that is not reloaded keeps the colour its last report
    // left.
    void ForeColor(Rgb colour) override { output_.ForeColor(colour); }

    // What the window shows.
    const PrintBuffer& output() const { return output_; }
    // The line the latest report began on (0 in an emptied window; below the
    // earlier reports in a window that prints below): where a view opens.
    std::size_t firstLineOfReport() const { return firstLineOfReport_; }
    std::string text() const { return output_.text(); }

    // Told whenever the text changes.
    int subscribeText(std::function<void()> callback) {
        return textObservers_.subscribe(std::move(callback));
    }
    void unsubscribeText(int id) { textObservers_.unsubscribe(id); }

    // True while one of the window's own handlers runs.
    bool handlerRunning() const { return handlersRunning_ > 0; }

protected:
    // centred: opens at the centre of the screen instead of the windowing
    // system's default place.
    ReportWindow(Dizionario& dizionario, std::string name, std::string caption, int clientWidth,
                 int clientHeight, Start start, bool centred = false);

    // Runs body as a handler of this window: a close asked for meanwhile waits
    // until it returns.
    void runOwnHandler(const std::function<void()>& body);
    // The print menu, run as the window's own handler: prints the report the
    // window shows as its screen writer kept it (keepPaperPrint); a window
    // that shows none runs twin.
    void runPrintMenu(const std::function<void()>& twin);

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void clearText();

    Dizionario& dizionario_;
    Start start_;
    PrintBuffer output_;
    PaperPrint paperPrint_;
    std::size_t firstLineOfReport_ = 0;
    Observers textObservers_;
    int handlersRunning_ = 0;
    bool unloadPending_ = false;
};

}  // namespace merivane
