#pragma once
// daZoza, the plot control: the one drawing surface of the program. Callers
// draw in world metres (y downwards); the control keeps each stored item in
// its display lists, maps it to twips through the invert factors, the origin
// (ShiftX, ShiftY) and the scale, and draws it on the output target: the
// plot picture, or the printer while a print runs. It also owns the sheet
// size, the scale list and the parts of its header bar and panels, which are
// controls of the window that hosts it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "plot/display_lists.h"
#include "plot/glyph_mirror.h"
#include "plot/picture.h"
#include "plot/segment_clipping.h"
#include "plot/store_flag.h"
#include "plot/text_place.h"
#include "runtime/run_time_error.h"
#include "ui/platform.h"
#include "ui/translator.h"

namespace merivane {

class ComboBox;
class CommandButton;
class Form;
class Label;
class OptionButton;
class PictureBox;
class ScrollBar;
class TextBox;

// The caption of the button that mirrors the drawing left to right (cmdInvX),
// in the interface's own language. The notices that send the user to it
// name it by the same text's translation, so they read as the button does.
inline constexpr const char* kInvertXCaption = "Inverti X";

// Fill styles of the output (as the picture's FillStyle property reads them);
// 2 to 7 are hatches, which fill like solid here.
inline constexpr std::int16_t kFillSolid = 0;
inline constexpr std::int16_t kFillTransparent = 1;

// The light yellow (red 255, green 255, blue 128) of an invert button while
// its factor is -1.
inline constexpr Rgb kInvertedButtonColour = 8454143;

// Where the DXF viewer is looked for; a drive path lives in the home folder.
inline constexpr const char* kDxfViewerPath = "C:\\Programmi\\Soft Gold\\ABViewer 7\\ABViewer.exe";

class daZoza {
private:
    Form& host_;
    Platform& platform_;

public:
    // Creates the control in the host window with its creation state
    // (UserControl_Initialize). Without a picture it draws on a BlankPicture
    // until a view gives it one.
    daZoza(Form& host, Platform& platform, std::unique_ptr<Picture> picture = nullptr,
           std::string name = "daZoza1");
    ~daZoza();
    daZoza(const daZoza&) = delete;
    daZoza& operator=(const daZoza&) = delete;

    // The creation sequence: empty lists, invert factors 1, the printable page
    // from the printer, the sheet set to one page, the scale list from its
    // minimum with 1:1 chosen, origin (0, 0), scale 1, output to the picture.
    // The host runs it again to re-create the control.
    void UserControl_Initialize();

    // The plot picture. A picture given later takes the present sheet size
    // and background, blank.
    Picture& picture() { return *picture_; }
    void setPicture(std::unique_ptr<Picture> picture);

    // The control's place in its host (twips); a new size runs
    // UserControl_Resize.
    void setLeft(int twips);
    void setTop(int twips);
    void setWidth(int twips);
    void setHeight(int twips);

    const DisplayLists& lists() const { return s_.lists; }

    // --- Primitives. Coordinates in world metres; a non-finite number makes
    // the call store and draw nothing. ---

    // A box between two corners, filled in Color when Pieno, else outlined.
    // Not clipped.
    void xBox(double x1, double y1, double x2, double Y2, Rgb Color, bool Pieno,
              StoreFlag vntSalvadati = true, std::string_view Layer = "Box");
    // Polylines: a start record, vertex records, and an end record that draws
    // the segments (clipped, not inverted) in colour 4.
    void xPlineStart(const std::string& Name);
    void xPLineVertex(double x1, double y1, Rgb Color, const std::string& Name);
    void xPlineEnd(const std::string& Name);
    // A line, inverted (except on the layers "AssiXY" and "sys:page") and
    // clipped to the sheet. DrawWidth acts on the printer only; 0 keeps its
    // width.
    void xLine(double x1, double y1, double x2, double Y2, Rgb Color, int DrawWidth = 0,
               StoreFlag vntSalvadati = true, std::string_view Layer = "Line");
    // A point; one that lies off the sheet once inverted (onSheet) is neither
    // stored nor drawn.
    void xPset(double x1, double y1, Rgb Color, StoreFlag vntSalvadati = true,
               std::string_view Layer = "Point");
    // Whether the point (world metres, y downwards) lies on the sheet as it
    // is drawn now, once inverted: where a point is kept, and where a mark or
    // a label that stands at one place may stand.
    bool onSheet(double x, double y) const;
    // A circle, ellipse (Aspetto: vertical over horizontal semi-axis) or arc
    // (FineArco not 0; radians counterclockwise on paper, a negative angle
    // also draws its radius), filled in FillColor when that is 0 or more.
    // Only the centre is inverted, and an inverted arc is mirrored whole.
    void xCircle(double x1, double y1, double radius, Rgb Color, std::int32_t FillColor = -1,
                 double Aspetto = 1, double InizioArco = 0, double FineArco = 0,
                 StoreFlag vntSalvadati = true, std::string_view Layer = "Circle");
    // Writes a text at (x, y), or at the current position where they are not
    // given, in ForeColor; the next text alone goes one line lower at the left
    // edge of the output. Never inverted or clipped; stored cut or padded to
    // 100 characters.
    // A text placed with y starts a text block, one written without y is the
    // block's next line: shown at another scale, the block's lines stay one
    // text line apart below its first line.
    void Dati(const std::string& strTesto, std::optional<double> x = std::nullopt,
              std::optional<double> y = std::nullopt, StoreFlag vntSalvadati = true);
    // Writes and stores a text at the pen's place as the next line of the
    // pen's block: a block that goes on after other texts were written.
    void Dati(const std::string& strTesto, const TextPen& pen);
    // Writes and stores the label of a drawn line at (x, y): "Invert X" and
    // "Invert Y" move it to its mirrored place as they move the line.
    void LineLabel(const std::string& strTesto, double x, double y);
    // Where the next text written alone goes, in its block.
    TextPen textPen() const;
    // The status line.
    void Messaggio(const std::string& strMess);
    // The items stored from beginGlyph to endGlyph make one figure (an hour
    // figure, an Arabic number, a zodiac sign) standing at (anchorX, anchorY)
    // (world metres, y downwards) upright along `upright` (radians,
    // counter-clockwise on paper). One that keepsReading is drawn by "Invert
    // X" at its mirrored place with its strokes the right way round (see
    // RecordGlyph). A figure begun inside another belongs to it.
    void beginGlyph(double anchorX, double anchorY, double upright, bool keepsReading);
    void endGlyph();
    // The current position of the output in world metres (no invert factor).
    double xCurrentX() const;
    double xCurrentY() const;

    // --- Redraw, invert, clear and axes. ---

    // Replays the stored drawing through the primitives with the present
    // invert factors, origin and scale. On the picture it clears it and
    // writes the stored texts again first; on the printer it writes no text
    // and draws black unless PrintMultiColor.
    void Refresh();
    // Clears the picture, hides the print panel, empties every list and sets
    // both invert factors back to 1. Origin, sheet and scale stay.
    void Clear();
    // Told once the user's "Pulisci" has cleared the drawing (not by a Clear
    // that a routine runs), so the application can forget what was drawn.
    std::function<void()> onUserCleared;
    // Draws and stores the axes through the world origin across the sheet
    // (layer "AssiXY") and the labels O, y and x.
    void Assi();

    // --- Printing. A printer failure aborts the document, puts back the
    // output, sheet, scale and origin and is reported once (a PDF file that
    // cannot be written as any failed save); a print the user cancels
    // (PrintCancelled) is put back the same way and not reported. ---

    // The whole drawing on one page at the present scale: the heading
    // (Marchio), the stored texts a line each, then the drawing.
    void PrintAll();
    // Each chosen page cell at 1:1 on a page of its own, its number and the
    // heading on top; sheet, scale and origin are put back afterwards. User
    // input to the host window is blocked meanwhile. With no cell chosen it
    // says "Nessuna area selezionata".
    void PrintArea();
    // Draws the grid of page cells over the sheet, dotted, without storing.
    void xPlotA4();
    // Chooses the page cell under (x, y), metres across and down from the
    // sheet's top-left corner: outlines it (stored, layer "sys:page"),
    // writes its number in it and adds it to ListaPagine.
    void xTrovaA4(double x, double y);
    // Told true when page cells start printing and false when they end, so
    // the application can keep user input from its other windows meanwhile
    // (pending events run between cells).
    std::function<void(bool blocked)> onPrintBusy;

    // --- DXF export. ---

    // Asks for a file name (the proposed one is "c:\DXF" and the date and
    // time, in the home folder) and writes the stored drawing to it with
    // ".dxf" added. The name written, or "" when the user cancelled, gave
    // no name or the file could not be written ("Impossibile scrivere il
    // file " and the name is shown; no file is left).
    std::string DXF_Generate();
    // The folder the bitmap save dialog opens in; empty, or no function: the
    // working folder. The application gives the folder of its document
    // dialogs, so that every file dialog of the program opens in one place.
    std::function<std::string()> dialogFolder;
    // The dictionary's lookup for the control's messages; none: Italian.
    Translator translate;

    // --- Properties. ---

    // True while a print runs: the primitives draw on the printer (width 2).
    bool OutputToPRN() const { return s_.OutputToPRN; }
    void setOutputToPRN(bool blnNewValue);
    // The world origin's distance from the sheet's left and top edges
    // (metres), shown in txtX and txtY. Nothing is redrawn. An origin out of
    // range (OriginInRange) is refused and the previous one kept.
    double ShiftX() const { return s_.ShiftX; }
    void setShiftX(double vNewValue);
    double ShiftY() const { return s_.ShiftY; }
    void setShiftY(double vNewValue);
    // The sheet's height and width in metres, at most 15; a negative size is
    // refused and the previous one kept. Nothing is redrawn.
    double QuadranteH() const { return s_.QuadranteH; }
    void setQuadranteH(double vNewValue);
    double QuadranteL() const { return s_.QuadranteL; }
    void setQuadranteL(double vNewValue);
    // Scrolls the picture so that the world origin lies in the middle of the
    // part in view, as near as the sheet's edges allow.
    void scrollToOrigin();
    // The smallest scale denominator for the present sheet.
    std::int16_t ScalaMinima() const;
    // The scale denominator n of 1:n. A value below the minimum (below 0
    // while printing) is ignored.
    std::int16_t Scala() const { return s_.Scala; }
    void setScala(std::int16_t vNewValue);
    // Fills cmbScala with the scales from intScalaMinima on and shows
    // intDefault's entry (nothing when it is not listed).
    void CaricaComboScala(int intScalaMinima, int intDefault);
    // See segment_clipping.h.
    bool IntersezioneDueRette(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double& x, double& y) const;
    // Background, fill and text colour and fill style of the picture
    // (whatever the output is).
    Rgb BackColor() const { return s_.backColour; }
    void setBackColor(Rgb oleBackcolor);
    Rgb FillColor() const { return s_.picture.fillColour; }
    void setFillColor(Rgb vNewValue);
    std::int16_t FillStyle() const { return s_.picture.fillStyle; }
    // 0 to 7; another value throws RunTimeError (invalid property value).
    void setFillStyle(int vNewValue);
    Rgb ForeColor() const { return s_.picture.foreColour; }
    void setForeColor(Rgb vNewValue);
    // The heading printed above a printed drawing.
    const std::string& Marchio() const { return s_.Marchio; }
    void setMarchio(std::string vNewValue) { s_.Marchio = std::move(vNewValue); }
    // A replay on the printer keeps the colours (true) or prints black.
    bool PrintMultiColor() const { return s_.PrintMultiColor; }
    void setPrintMultiColor(bool vNewValue) { s_.PrintMultiColor = vNewValue; }
    // The numeric key filter of the control's boxes.
    int InputSoloNumeri(int KeyAscii);

    // --- State read by the redraw, the printing and the DXF writer. ---

    // +1, or -1 while the drawing is mirrored about the world's y (x) axis.
    double FattoreInvX() const { return s_.FattoreInvX; }
    void setFattoreInvX(double factor) { s_.FattoreInvX = factor; }
    double FattoreInvY() const { return s_.FattoreInvY; }
    void setFattoreInvY(double factor) { s_.FattoreInvY = factor; }
    // Twips per world metre at the present scale.
    double FattoreScala() const { return s_.FattoreScala; }
    // The printable page (metres): one page cell.
    double PaginaL() const { return s_.PaginaL; }
    double PaginaH() const { return s_.PaginaH; }

    // --- Event handlers. ---

    void UserControl_Resize();
    void cmbScala_Click();
    void cmdDim_Click();
    void cmdQAggiorna_Click();
    void cmdQAnnulla_Click();
    void HScroll1_Change();
    void HScroll1_Scroll();
    void VScroll1_Change();
    void VScroll1_Scroll();
    void cmdSave_Click();
    void cmdInvX_Click();
    void cmdInvY_Click();
    void cmdPulisci_Click();
    void cmdAssi_Click();
    void cmdAssiAgg_Click();
    void cmdAssiChiudi_Click();
    void cmdStampa_Click();
    void cmdPOk_Click();
    void cmdPCancel_Click();
    void CmdGriglia_Click();
    void cmdDxf_Click();
    // A mouse button pressed on the plot picture at (X, Y) twips inside it:
    // shows the world position in millimetres and chooses the page cell.
    void picPlot_MouseDown(double X, double Y);
    // The user's press on the plot picture: picPlot_MouseDown, unless the
    // host takes no user input (while page cells print).
    void userMouseDown(double X, double Y);

    // --- Parts (plot/da_zoza_parts.h), each a control of the host, declared
    // bottom to top: the plot picture lies under the header bar, the scroll
    // bars and the panels. ---
private:
    struct Parts;
    std::unique_ptr<Parts> parts_;

public:
    // The control itself, as its host places it.
    PictureBox& UserControl;

    PictureBox& picPlot;
    Label& p_mess;

    PictureBox& picHead;
    Label& lblScala;
    ComboBox& cmbScala;
    Label& Label1;
    Label& lblXYval;
    Label& lblDim;
    Label& lblDimVal;
    CommandButton& cmdDim;
    CommandButton& cmdAssi;
    CommandButton& CmdGriglia;
    CommandButton& cmdPulisci;
    CommandButton& cmdStampa;
    CommandButton& cmdSave;
    CommandButton& cmdDxf;
    CommandButton& cmdInvX;
    CommandButton& cmdInvY;

    ScrollBar& VScroll1;
    ScrollBar& HScroll1;

    // Sheet-size panel.
    PictureBox& picDimensioni;
    Label& lblDimensioni;
    Label& lblAltezza;
    TextBox& txtQH;
    Label& lblLarghezza;
    TextBox& txtQL;
    CommandButton& cmdQAnnulla;
    CommandButton& cmdQAggiorna;

    // Axes panel: the origin.
    PictureBox& PicAssi;
    Label& lblAssi;
    Label& lblX;
    TextBox& txtX;
    Label& LblY;
    TextBox& txtY;
    CommandButton& cmdAssiChiudi;
    CommandButton& cmdAssiAgg;

    // Print options panel.
    PictureBox& picPrint;
    Label& lblPrint;
    OptionButton& optAll;
    OptionButton& optSelected;
    CommandButton& cmdPCancel;
    CommandButton& cmdPOk;

private:
    // What the primitives use of an output target besides its surface.
    struct OutputState {
        int drawWidth = 1;
        std::int16_t fillStyle = kFillTransparent;
        Rgb fillColour = 0;
        Rgb foreColour = 0;
        DrawStyle drawStyle = DrawStyle::Solid;
        // How far the pen lies below the first line of the text block being
        // written (twips).
        double blockDrop = 0;
    };

    // Everything that lives as long as the control; creation starts afresh.
    struct State {
        double FattoreInvY = 1;
        double FattoreInvX = 1;
        bool PrintMultiColor = false;
        double FattoreScala = 0;
        bool OutputToPRN = false;
        double ShiftX = 0;
        double ShiftY = 0;
        std::string Marchio;
        double QuadranteH = 0;
        double QuadranteL = 0;
        std::int16_t Scala = 0;
        double PaginaL = 0;
        double PaginaH = 0;
        DisplayLists lists;
        // The plot picture's background (BackColor): black at creation,
        // then the "Backcolor" the host stores for the control.
        Rgb backColour = 0;
        OutputState picture{.foreColour = 0xFFFFFF};
        OutputState printer;
        // The picture's current text position (twips); the printer keeps its
        // own.
        double pictureX = 0;
        double pictureY = 0;
        // The first failure of the printer while a print runs.
        std::optional<std::string> printerFailure;
    };

    // What PrintArea changes and puts back.
    struct PrintPlace {
        double ShiftX, ShiftY, QuadranteH, QuadranteL;
        std::int16_t Scala;
    };

    void layOutParts();
    void AggiornaBottoneInvX();
    void AggiornaBottoneInvY();
    // The colour a replay draws an item in.
    Rgb replayColour(Rgb stored) const;
    // Runs one drawing step of a primitive. A failure is ignored, so the
    // caller's sequence of calls runs on; one of the printer is remembered so
    // that the print running aborts. A cancelled print ends at once.
    template <typename Draw>
    void drawOnOutput(Draw&& draw) {
        try {
            draw();
        } catch (const PrintCancelled&) {
            throw;
        } catch (const RunTimeError& error) {
            if (s_.OutputToPRN && !s_.printerFailure) {
                s_.printerFailure = error.what();
            }
        }
    }
    // Throws the remembered printer failure.
    void checkPrinter() const;
    // Aborts the document, puts back the output (and the place, for page
    // cells) and reports the failure; a cancel is not reported.
    void abandonPrint(const RunTimeError& error, const std::optional<PrintPlace>& place);
    void restorePlace(const PrintPlace& place);
    // The picture's size in metres at the scale: the room for page cells.
    double plotWidthMetres();
    double plotHeightMetres();
    void connectHandlers();
    void showSheetSize();
    void ImpostaArea();
    void RegistraOrdine(ItemKind kind) { s_.lists.appendOrder(kind); }
    void setFattoreScala(double k) { s_.FattoreScala = k <= 0 ? 1 : k; }
    SheetRect sheet() const;
    int TagliaSegmento(double& x1, double& y1, double& x2, double& y2) const;

    // Stores (when store) and writes a text; a blockDrop puts the pen at
    // that place in its block first. A mirrored text is a line's label.
    void writeText(const std::string& text, std::optional<double> x, std::optional<double> y,
                   StoreFlag store, bool mirrored, std::optional<double> blockDrop);
    // Writes a stored text again at the place it is shown now.
    void replayText(const RecordTesto& text);
    // Writes at (left, top) twips and moves the pen to the next line.
    void writeAt(const std::string& text, double left, double top);

    // The output target (Uscita) and its state.
    Surface& Uscita();
    OutputState& uscitaState();
    const OutputState& uscitaState() const;
    double currentX() const;
    double currentY() const;
    void setCurrentX(double twips);
    void setCurrentY(double twips);
    // World to twips on the output: (world + shift) * k.
    double deviceX(double x) const { return (x + s_.ShiftX) * s_.FattoreScala; }
    double deviceY(double y) const { return (y + s_.ShiftY) * s_.FattoreScala; }

    std::unique_ptr<Picture> picture_;
    State s_;
    // The figure being stored and how deep figures are begun inside it.
    RecordGlyph openGlyph_;
    int glyphDepth_ = 0;
    // The mirror of the figure whose items are being drawn, stored or
    // replayed; none outside figures that keep reading on an inverted x.
    std::optional<GlyphMirror> glyphMirror_;
};

}  // namespace merivane
