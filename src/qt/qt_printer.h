#pragma once
// The platform's printer: the system's default printer when there is one,
// otherwise a PDF file that the user names when a document starts. Positions
// and sizes are in twips from the top-left corner of the printable area.
// A document is kept as recorded drawings and sent whole by endDoc, because
// Qt cannot take back a print job once it has begun: abortDoc then simply
// forgets it, and nothing half-printed reaches the printer or the file. A
// PDF is made in memory and replaces its file through the platform, whole
// or not at all, as every file the program saves.

#include <QByteArray>
#include <QPrinter>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "qt/qt_surface.h"
#include "ui/platform.h"
#include "ui/translator.h"

namespace merivane {

class QtPrinter : public Printer {
public:
    // With useSystemPrinter false every document goes to a PDF file named
    // through platform's save dialog, even when the system has a printer.
    explicit QtPrinter(Platform& platform, bool useSystemPrinter = true);

    // Translates what the printer shows (its PDF dialog's title) into the
    // interface's language; without it the text stays as written.
    Translator translate;

    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    // The paper size (not the printable area): the default printer's paper,
    // or A4 (11906 x 16838 twips) for a PDF.
    double widthTwips() const override;
    double heightTwips() const override;

    // Drawing starts the document when none is open, which chooses where it
    // goes; when the user cancels the PDF dialog it throws PrintCancelled and
    // no document is open.
    void clear(Rgb background) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour, int width,
              DrawStyle style) override;
    void point(double x, double y, Rgb colour) override;
    void circle(double cx, double cy, double radius, Rgb colour, int width, double startRad,
                double endRad, double aspect) override;
    void box(double x1, double y1, double x2, double y2, Rgb colour, int width,
             bool filled) override;
    void text(double x, double y, const std::string& utf8, Rgb colour) override;
    double textWidth(const std::string& utf8) const override;
    double textHeight(const std::string& utf8) const override;

    double currentX() const override { return currentX_; }
    double currentY() const override { return currentY_; }
    void setCurrentX(double twips) override { currentX_ = twips; }
    void setCurrentY(double twips) override { currentY_ = twips; }
    void printLine(const std::string& utf8) override;
    // Also puts the current position at the top-left corner. A last page
    // that nothing is drawn on is not printed.
    void newPage() override;
    // Prints the document; throws RunTimeError(FileError) when the printer
    // refuses it, and CannotWriteFile when the PDF's file cannot be replaced
    // (the old file is then as it was).
    void endDoc() override;
    void abortDoc() override;
    int page() const override { return static_cast<int>(pages_.size()); }

private:
    using Drawing = std::function<void(QtSurface&)>;

    void record(Drawing drawing);
    // Paints the document's pages on the device, a page each; false when
    // the device refused the painting or a page.
    bool paintOn(QPagedPaintDevice& device, int dotsPerInch) const;
    // The document as a PDF file's bytes; nothing when it could not be made.
    std::optional<QByteArray> pdfBytes() const;
    void startDocument();
    void closeDocument();

    Platform& platform_;
    bool useSystemPrinter_;
    // Where the open document goes; empty while none is open.
    std::optional<QPrinter> printer_;
    QString pdfFile_;
    // The open document, page by page; empty while none is open.
    std::vector<std::vector<Drawing>> pages_;
    double currentX_ = 0.0;
    double currentY_ = 0.0;
};

}  // namespace merivane
