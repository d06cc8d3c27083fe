// The plot control's drawing primitives: each stores its item (unless told
// not to) and draws it on the output target. Drawing failures (a printer that
// refuses) are ignored, so a caller's sequence of calls always runs to its end.
//
// No NaN or infinity may reach a display list or a surface. The world
// coordinates are checked before an item is stored, the device ones before
// it is drawn: the shift and scale can overflow a finite world coordinate.

#include <cmath>
#include <initializer_list>

#include "plot/da_zoza.h"
#include "plot/da_zoza_parts.h"
#include "runtime/checked_math.h"
#include "ui/platform.h"

namespace merivane {

namespace {

// The printer width of a polyline segment.
constexpr int kPolylineWidth = 1;
// The colour of polyline segments and of the start and end records.
constexpr Rgb kPolylineColour = 4;

}  // namespace

SheetRect daZoza::sheet() const {
    return SheetRect{-s_.ShiftX, -s_.ShiftY, s_.QuadranteL - s_.ShiftX, s_.QuadranteH - s_.ShiftY};
}

int daZoza::TagliaSegmento(double& x1, double& y1, double& x2, double& y2) const {
    return merivane::TagliaSegmento(sheet(), x1, y1, x2, y2);
}

bool daZoza::IntersezioneDueRette(double x1, double y1, double x2, double y2, double x3, double y3,
                                  double x4, double y4, double& x, double& y) const {
    return merivane::IntersezioneDueRette(x1, y1, x2, y2, x3, y3, x4, y4, x, y);
}

void daZoza::xBox(double x1, double y1, double x2, double Y2, Rgb Color, bool Pieno,
                  StoreFlag vntSalvadati, std::string_view Layer) {
    if (!AllFinite({x1, y1, x2, Y2})) {
        return;
    }
    if (vntSalvadati) {
        s_.lists.appendFigure(ItemKind::Box, x1, y1, x2, Y2, Color, 0, Pieno, std::int32_t{0},
                              std::int32_t{0}, Layer);
        RegistraOrdine(ItemKind::Box);
    }
    x1 *= s_.FattoreInvX;
    x2 *= s_.FattoreInvX;
    y1 *= s_.FattoreInvY;
    Y2 *= s_.FattoreInvY;
    const double left = deviceX(x1), top = deviceY(y1), right = deviceX(x2), bottom = deviceY(Y2);
    if (!AllFinite({left, top, right, bottom})) {
        return;
    }
    // A filled box is painted in its own colour, an outline leaves the inside
    // alone, whatever the output's fill style.
    const int width = uscitaState().drawWidth;
    drawOnOutput([&] { Uscita().box(left, top, right, bottom, Color, width, Pieno); });
}

void daZoza::xPlineStart(const std::string& Name) {
    s_.lists.appendFigure(ItemKind::Polyline, 0, 0, 0, 0, kPolylineColour, 0, std::string("START"),
                          {}, {}, Name);
    RegistraOrdine(ItemKind::Polyline);
}

void daZoza::xPLineVertex(double x1, double y1, Rgb Color, const std::string& Name) {
    if (!AllFinite({x1, y1})) {
        return;
    }
    s_.lists.appendFigure(ItemKind::Polyline, x1, y1, 0, 0, Color, 0, std::string("VERTEX"), {}, {},
                          Name);
}

void daZoza::xPlineEnd(const std::string& Name) {
    s_.lists.appendFigure(ItemKind::Polyline, 0, 0, 0, 0, kPolylineColour, 0, std::string("END"),
                          {}, {}, Name);
    const auto& figures = s_.lists.ListaFigure;

    // The walk starts at the polyline's last start record (element 0 when
    // there is none) and ends at the first end record of its name.
    const std::size_t start = LastPolylineStart(figures, Name).value_or(0);
    const int width = s_.OutputToPRN ? kPolylineWidth : uscitaState().drawWidth;
    const DrawStyle style = uscitaState().drawStyle;
    WalkPolyline(figures, start, Name, [&](double x1, double y1, double x2, double y2) {
        if (TagliaSegmento(x1, y1, x2, y2) == 0) {
            return;
        }
        const double startX = deviceX(x1), startY = deviceY(y1);
        const double endX = deviceX(x2), endY = deviceY(y2);
        if (AllFinite({startX, startY, endX, endY})) {
            drawOnOutput(
                [&] { Uscita().line(startX, startY, endX, endY, kPolylineColour, width, style); });
        }
    });
}

void daZoza::xLine(double x1, double y1, double x2, double Y2, Rgb Color, int DrawWidth,
                   StoreFlag vntSalvadati, std::string_view Layer) {
    if (!AllFinite({x1, y1, x2, Y2})) {
        return;
    }
    if (vntSalvadati) {
        s_.lists.appendLine(x1, y1, x2, Y2, Color, DrawWidth, Layer);
        RegistraOrdine(ItemKind::Line);
    }
    if (glyphMirror_) {
        glyphMirror_->point(x1, y1);
        glyphMirror_->point(x2, Y2);
    }
    if (!KeepsOrientation(Layer)) {
        x1 *= s_.FattoreInvX;
        x2 *= s_.FattoreInvX;
        y1 *= s_.FattoreInvY;
        Y2 *= s_.FattoreInvY;
    }
    if (TagliaSegmento(x1, y1, x2, Y2) == 0) {
        return;
    }
    const double startX = deviceX(x1), startY = deviceY(y1);
    const double endX = deviceX(x2), endY = deviceY(Y2);
    if (!AllFinite({startX, startY, endX, endY})) {
        return;
    }
    // On the screen a line takes the picture's width; the caller's width
    // acts on the printer only, where 0 leaves the printer's own width.
    const OutputState& out = uscitaState();
    const int width = s_.OutputToPRN && DrawWidth >= 1 ? DrawWidth : out.drawWidth;
    drawOnOutput([&] { Uscita().line(startX, startY, endX, endY, Color, width, out.drawStyle); });
}

void daZoza::xPset(double x1, double y1, Rgb Color, StoreFlag vntSalvadati,
                   std::string_view Layer) {
    if (!AllFinite({x1, y1})) {
        return;
    }
    // The point is kept or dropped by where it is drawn, after the inversion.
    double x = x1, y = y1;
    if (glyphMirror_) {
        glyphMirror_->point(x, y);
    }
    const double X = deviceX(x * s_.FattoreInvX), Y = deviceY(y * s_.FattoreInvY);
    if (!onSheet(x, y) || !AllFinite({X, Y})) {
        return;
    }
    if (vntSalvadati) {
        s_.lists.appendPoint(x1, y1, Color, Layer);
        RegistraOrdine(ItemKind::Point);
    }
    drawOnOutput([&] { Uscita().point(X, Y, Color); });
}

bool daZoza::onSheet(double x, double y) const {
    const SheetRect on = sheet();
    x *= s_.FattoreInvX;
    y *= s_.FattoreInvY;
    return x >= on.XL && x < on.XR && y >= on.YT && y < on.YB;
}

void daZoza::xCircle(double x1, double y1, double radius, Rgb Color, std::int32_t FillColor,
                     double Aspetto, double InizioArco, double FineArco, StoreFlag vntSalvadati,
                     std::string_view Layer) {
    if (!AllFinite({x1, y1, radius, Aspetto, InizioArco, FineArco})) {
        return;
    }
    if (vntSalvadati) {
        s_.lists.appendFigure(ItemKind::Circle, x1, y1, radius, Aspetto, Color, FillColor,
                              InizioArco, FineArco, std::int32_t{0}, Layer);
        RegistraOrdine(ItemKind::Circle);
    }
    OutputState& out = uscitaState();
    if (FillColor >= 0) {
        out.fillStyle = kFillSolid;
        out.fillColour = static_cast<Rgb>(FillColor);
    }
    double cx = x1, cy = y1;
    if (glyphMirror_) {
        glyphMirror_->point(cx, cy);
    }
    // An end angle of 0 is a whole circle, whatever the start.
    const ArcAngles arc =
        DrawnArc(InizioArco, FineArco, glyphMirror_, s_.FattoreInvX, s_.FattoreInvY);
    cx = deviceX(cx * s_.FattoreInvX);
    cy = deviceY(cy * s_.FattoreInvY);
    const double r = radius * s_.FattoreScala;
    if (AllFinite({cx, cy, r})) {
        drawOnOutput([&] {
            if (out.fillStyle != kFillTransparent) {
                Uscita().filledCircle(cx, cy, r, Color, out.drawWidth, arc.start, arc.end, Aspetto,
                                      out.fillColour);
            } else {
                Uscita().circle(cx, cy, r, Color, out.drawWidth, arc.start, arc.end, Aspetto);
            }
        });
    }
    out.fillStyle = kFillTransparent;
}

void daZoza::Dati(const std::string& strTesto, std::optional<double> x, std::optional<double> y,
                  StoreFlag vntSalvadati) {
    // A text placed down the sheet starts a block; one written alone is the
    // block's next line.
    const std::optional<double> blockDrop =
        y ? std::optional<double>(0) : std::optional<double>(uscitaState().blockDrop);
    writeText(strTesto, x, y, vntSalvadati, false, blockDrop);
}

void daZoza::Dati(const std::string& strTesto, const TextPen& pen) {
    writeText(strTesto, pen.x, pen.y, true, false, pen.blockDrop);
}

void daZoza::LineLabel(const std::string& strTesto, double x, double y) {
    writeText(strTesto, x, y, true, true, 0);
}

TextPen daZoza::textPen() const {
    return TextPen{xCurrentX(), xCurrentY(), uscitaState().blockDrop};
}

void daZoza::writeText(const std::string& text, std::optional<double> x, std::optional<double> y,
                       StoreFlag store, bool mirrored, std::optional<double> blockDrop) {
    // Checked where the text lands: a finite position can overflow in the
    // shift and scale, and a text without one starts at the pen.
    const double factorX = mirrored ? s_.FattoreInvX : 1;
    const double factorY = mirrored ? s_.FattoreInvY : 1;
    const double left = x ? deviceX(*x * factorX) : currentX();
    const double at = y ? deviceY(*y * factorY) : currentY();
    if (!x) {
        x = xCurrentX();
    }
    if (!y) {
        y = xCurrentY();
    }
    if (!AllFinite({left, at, *x, *y})) {
        return;
    }
    if (blockDrop) {
        uscitaState().blockDrop = *blockDrop;
    }
    if (store) {
        const double drop = uscitaState().blockDrop;
        s_.lists.appendText(RecordTesto{ItemKind::Text, *x, *y, FixedTesto(text), mirrored, drop,
                                        drop != 0 ? s_.FattoreScala : 0});
    }
    writeAt(text, left, at);
}

void daZoza::writeAt(const std::string& text, double left, double top) {
    setCurrentX(left);
    setCurrentY(top);
    // Written at the current position; the next text alone goes one line
    // lower, at the left edge of the output.
    Surface& out = Uscita();
    const Rgb colour = uscitaState().foreColour;
    drawOnOutput([&] { out.text(left, top, text, colour); });
    double lineHeight = 0;
    drawOnOutput([&] { lineHeight = out.textHeight(text); });
    setCurrentX(0);
    setCurrentY(top + lineHeight);
    uscitaState().blockDrop += lineHeight;
}

void daZoza::beginGlyph(double anchorX, double anchorY, double upright, bool keepsReading) {
    if (glyphDepth_++ > 0) {
        return;
    }
    openGlyph_ =
        RecordGlyph{s_.lists.ListaOrdine.size(), 0, anchorX, anchorY, upright, keepsReading};
    glyphMirror_ = GlyphMirror::For(&openGlyph_, s_.FattoreInvX);
}

void daZoza::endGlyph() {
    if (glyphDepth_ == 0 || --glyphDepth_ > 0) {
        return;
    }
    openGlyph_.End = s_.lists.ListaOrdine.size();
    s_.lists.appendGlyph(openGlyph_);
    glyphMirror_.reset();
}

void daZoza::Messaggio(const std::string& strMess) {
    p_mess.setCaption(strMess);
}

double daZoza::xCurrentX() const {
    return currentX() / s_.FattoreScala - s_.ShiftX;
}

double daZoza::xCurrentY() const {
    return currentY() / s_.FattoreScala - s_.ShiftY;
}

}  // namespace merivane
