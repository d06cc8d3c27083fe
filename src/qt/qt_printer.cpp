/*
 * Keeps each document as recorded drawing closures, one list a page, and sends it whole in endDoc.
 * The first drawing call opens the document through startDocument. A non-empty pages_ marks a
 * document as open, and an empty pdfFile_ marks the printer path. endDoc replays the pages through
 * paintOn onto the printer, or onto an in-memory QPdfWriter whose bytes replace the file.
 * closeDocument resets all state.
 */
#include "qt/qt_printer.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <cmath>
#include <string_view>

#include "runtime/run_time_error.h"

namespace merivane {

namespace {

// 1440 twips an inch over 25.4 mm an inch: A4's 210 mm rounds to 11906 twips and 297 mm to 16838.
constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;
constexpr Rgb kBlack = 0;

// The open document's paper comes first. With no document open, the default printer's default
// paper is used if it is valid, else A4, which is what a PDF gets.
QSizeF paperMillimetres(const std::optional<QPrinter>& printer, bool useSystemPrinter) {
    if (printer) {
        return printer->pageLayout().fullRect(QPageLayout::Millimeter).size();
    }
    if (useSystemPrinter) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (!info.isNull() && info.defaultPageSize().isValid()) {
            return info.defaultPageSize().size(QPageSize::Millimeter);
        }
    }
    return QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
}

// The text font at one pixel a twip: its metrics read in twips, the same
// before a document starts as while it is drawn.
QFontMetricsF twipMetrics() {
    return QFontMetricsF(QtSurface::textFont(1.0));
}

}  // namespace

QtPrinter::QtPrinter(Platform& platform, bool useSystemPrinter)
    : platform_(platform), useSystemPrinter_(useSystemPrinter) {}

double QtPrinter::widthTwips() const {
    return std::round(paperMillimetres(printer_, useSystemPrinter_).width() * kTwipsPerMillimetre);
}

double QtPrinter::heightTwips() const {
    return std::round(paperMillimetres(printer_, useSystemPrinter_).height() * kTwipsPerMillimetre);
}

void QtPrinter::startDocument() {
    // An empty QPrinterInfo means no printer, so the PDF branch runs when useSystemPrinter is
    // false or there is no default printer.
    const QPrinterInfo system = useSystemPrinter_ ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
    if (!system.isNull()) {
        printer_.emplace(system, QPrinter::HighResolution);
        pdfFile_.clear();
    } else {
        const std::optional<std::string> name = platform_.saveFileDialog(FileDialogRequest{
            Translated(translate, "Stampa in PDF"), "PDF|*.pdf", "pdf", "", "Merivane.pdf"});
        // This throws before any state changes, so no document is open and the drawing that
        // triggered it is not recorded.
        if (!name || name->empty()) {
            throw PrintCancelled();
        }
        pdfFile_ = QString::fromStdString(*name);
        printer_.emplace(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        // A PDF has no unprintable border: the printable area is the paper.
        printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    printer_->setDocName(QString::fromStdString(platform_.programInfo().title));
    // The first page; from here on pages_ is non-empty, which the other methods take as a document
    // being open.
    pages_.emplace_back();
}

void QtPrinter::record(Drawing drawing) {
    if (pages_.empty()) {
        startDocument();
    }
    pages_.back().push_back(std::move(drawing));
}

void QtPrinter::closeDocument() {
    pages_.clear();
    printer_.reset();
    pdfFile_.clear();
    currentX_ = 0.0;
    currentY_ = 0.0;
}

void QtPrinter::clear(Rgb background) {
    // A clear on its own does not open a document, so it never brings up the PDF dialog.
    if (pages_.empty()) {
        return;
    }
    record([=](QtSurface& surface) { surface.clear(background); });
}

void QtPrinter::line(double x1, double y1, double x2, double y2, Rgb colour, int width,
                     DrawStyle style) {
    record([=](QtSurface& surface) { surface.line(x1, y1, x2, y2, colour, width, style); });
}

void QtPrinter::point(double x, double y, Rgb colour) {
    record([=](QtSurface& surface) { surface.point(x, y, colour); });
}

void QtPrinter::circle(double cx, double cy, double radius, Rgb colour, int width, double startRad,
                       double endRad, double aspect) {
    record([=](QtSurface& surface) {
        surface.circle(cx, cy, radius, colour, width, startRad, endRad, aspect);
    });
}

void QtPrinter::box(double x1, double y1, double x2, double y2, Rgb colour, int width,
                    bool filled) {
    record([=](QtSurface& surface) { surface.box(x1, y1, x2, y2, colour, width, filled); });
}

void QtPrinter::text(double x, double y, const std::string& utf8, Rgb colour) {
    record([=](QtSurface& surface) { surface.text(x, y, utf8, colour); });
}

double QtPrinter::textWidth(const std::string& utf8) const {
    return twipMetrics().horizontalAdvance(QString::fromStdString(utf8));
}

double QtPrinter::textHeight(const std::string&) const {
    return twipMetrics().lineSpacing();
}

void QtPrinter::printLine(const std::string& utf8) {
    // Draws in black, then returns to the left edge one line lower: from y 0 the next line starts
    // at the font's line spacing.
    text(currentX_, currentY_, utf8, kBlack);
    currentX_ = 0.0;
    currentY_ += textHeight(utf8);
}

void QtPrinter::newPage() {
    currentX_ = 0.0;
    currentY_ = 0.0;
    // With no document open, only the position moves.
    if (!pages_.empty()) {
        pages_.emplace_back();
    }
}

bool QtPrinter::paintOn(QPagedPaintDevice& device, int dotsPerInch) const {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // At 1200 dpi a twip is 1200/1440, about 0.83 pixels.
    QtSurface surface(painter, dotsPerInch / 1440.0);
    bool painted = true;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        // The device starts on its first page, so newPage is called only before each later page.
        if (i > 0 && !device.newPage()) {
            painted = false;
            break;
        }
        for (const Drawing& drawing : pages_[i]) {
            drawing(surface);
        }
    }
    // end is evaluated first, so the painter is closed even when a page was refused.
    return painter.end() && painted;
}

std::optional<QByteArray> QtPrinter::pdfBytes() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return std::nullopt;
    }
    {
        QPdfWriter writer(&buffer);
        // The layout comes from the printer set up in startDocument, so the PDF keeps its
        // zero-margin A4 page.
        writer.setPageLayout(printer_->pageLayout());
        writer.setResolution(printer_->resolution());
        writer.setTitle(printer_->docName());
        if (!paintOn(writer, writer.resolution())) {
            return std::nullopt;
        }
    }
    return bytes;
}

void QtPrinter::endDoc() {
    if (pages_.empty()) {
        closeDocument();
        return;
    }
    // A trailing page that newPage opened but nothing was drawn on is dropped.
    if (pages_.size() > 1 && pages_.back().empty()) {
        pages_.pop_back();
    }
    const std::string pdfFile = pdfFile_.toStdString();
    const std::string target = pdfFile.empty() ? printer_->printerName().toStdString() : pdfFile;
    std::optional<QByteArray> pdf;
    bool printed = false;
    if (pdfFile.empty()) {
        printed = paintOn(*printer_, printer_->resolution());
    } else {
        pdf = pdfBytes();
        printed = pdf.has_value();
    }
    // Closed before any throw, so a failure leaves no document open; the PDF's bytes live on in
    // pdf.
    closeDocument();
    if (!printed) {
        throw PrintFailed(target);
    }
    // The PDF replaces its file as every saved file does: whole, or not at
    // all and the old file kept.
    if (pdf && !platform_.replaceFile(pdfFile, std::string_view(pdf->constData(), pdf->size()))) {
        throw CannotWriteFile(pdfFile);
    }
}

void QtPrinter::abortDoc() {
    closeDocument();
}

}  // namespace merivane
