// Printing the drawing: the whole sheet on one page at the present scale, or
// the chosen page cells at 1:1, a page each; and the print buttons.
//
// Any failure of the printer aborts the document: nothing half-printed is
// sent, the control draws on the picture again with the sheet, scale and
// origin it had, and the user is told once (a PDF file that could not be
// written as any failed save). A print the user cancels (no PDF named) ends
// the same way, silently: the cancel was the user's choice.

#include "plot/da_zoza.h"
#include "plot/da_zoza_parts.h"
#include "plot/sheet_scale.h"
#include "runtime/print_buffer.h"
#include "ui/form.h"
#include "ui/platform.h"
#include "ui/print_failure.h"

namespace merivane {

namespace {

// Printing starts 15 mm below the top of the page: 0.015 x 56700 twips.
constexpr double kPrintTop = 0.015 * TwipPerMetro;

// The first line of a printed cell: its number as a printed number, then
// the heading at the next print zone.
std::string cellHeading(std::int16_t number, const std::string& heading) {
    PrintBuffer line;
    line.Print({print::Number(number), print::Zone, heading});
    std::string text = line.text();
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) {
        text.resize(text.size() - 2);
    }
    return text;
}

// While page cells print, pending events run between the cells: no user
// input may reach the control's window, nor (through the hook) the others.
class InputBlock {
public:
    InputBlock(Form& host, const std::function<void(bool)>& hook)
        : host_(host), hook_(hook), wasEnabled_(host.userInputEnabled()) {
        host_.setUserInputEnabled(false);
        if (hook_) {
            hook_(true);
        }
    }
    ~InputBlock() {
        host_.setUserInputEnabled(wasEnabled_);
        if (hook_) {
            hook_(false);
        }
    }
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

private:
    Form& host_;
    const std::function<void(bool)>& hook_;
    bool wasEnabled_;
};

}  // namespace

void daZoza::checkPrinter() const {
    if (s_.printerFailure) {
        throw RunTimeError(RunTimeErrorKind::FileError, *s_.printerFailure);
    }
}

void daZoza::restorePlace(const PrintPlace& place) {
    setShiftX(place.ShiftX);
    setShiftY(place.ShiftY);
    s_.QuadranteH = place.QuadranteH;
    s_.QuadranteL = place.QuadranteL;
    // Through the property: the picture is sized again and scrolled to its
    // top-left corner.
    setScala(place.Scala);
}

void daZoza::abandonPrint(const RunTimeError& error, const std::optional<PrintPlace>& place) {
    platform_.printer().abortDoc();
    setOutputToPRN(false);
    if (place) {
        restorePlace(*place);
    }
    s_.printerFailure.reset();
    ReportPrintFailure(platform_, error, translate);
}

void daZoza::PrintAll() {
    Printer& printer = platform_.printer();
    s_.printerFailure.reset();
    try {
        setOutputToPRN(true);
        printer.setCurrentY(kPrintTop);
        printer.printLine(s_.Marchio);
        for (std::size_t i = 1; i < s_.lists.ListaTesti.size(); ++i) {
            const RecordTesto& text = s_.lists.ListaTesti[i];
            if (text.Tipo == ItemKind::Text) {
                printer.printLine(text.Testo);
            }
        }
        Refresh();
        checkPrinter();
        printer.endDoc();
        setOutputToPRN(false);
    } catch (const RunTimeError& error) {
        abandonPrint(error, std::nullopt);
    }
}

void daZoza::PrintArea() {
    if (s_.lists.ListaPagine.size() <= 1) {
        platform_.msgBox(Translated(translate, "Nessuna area selezionata"), MsgButtons::Ok,
                         MsgIcon::None, "");
        return;
    }
    const PrintPlace kept{s_.ShiftX, s_.ShiftY, s_.QuadranteH, s_.QuadranteL, s_.Scala};
    InputBlock block(host_, onPrintBusy);
    Printer& printer = platform_.printer();
    s_.printerFailure.reset();
    try {
        // The sheet becomes one page lying at the page's top-left corner,
        // drawn at 1:1; the picture keeps its size meanwhile.
        s_.QuadranteH = s_.PaginaH;
        s_.QuadranteL = s_.PaginaL;
        setOutputToPRN(true);
        setScala(1);
        // The cells chosen when printing starts, kept aside: events run
        // between the cells.
        const auto cells = s_.lists.ListaPagine;
        const std::size_t last = cells.size() - 1;
        for (std::size_t i = 1; i <= last; ++i) {
            const RecordPagina& cell = cells[i];
            // A new page only between cells: none is left blank at the end.
            if (i > 1) {
                printer.newPage();
            }
            printer.setCurrentX(kPrintTop);
            printer.setCurrentY(kPrintTop);
            printer.printLine(cellHeading(cell.Numero, s_.Marchio));
            setShiftX(-cell.X);
            setShiftY(-cell.Y);
            Refresh();
            checkPrinter();
            platform_.doEvents();
        }
        if (printer.page() > 0) {
            printer.endDoc();
        }
        setOutputToPRN(false);
        restorePlace(kept);
    } catch (const RunTimeError& error) {
        abandonPrint(error, kept);
    }
}

void daZoza::cmdStampa_Click() {
    if (s_.lists.ListaPagine.size() <= 1) {
        PrintAll();
    } else {
        picPrint.setVisible(true);
    }
}

void daZoza::cmdPOk_Click() {
    if (optAll.value()) {
        PrintAll();
    } else {
        PrintArea();
    }
    picPrint.setVisible(false);
}

void daZoza::cmdPCancel_Click() {
    picPrint.setVisible(false);
}

}  // namespace merivane
