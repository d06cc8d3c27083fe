// The plot control's redraw of its display lists, the invert buttons, the
// clear button and the axes with their panel.

#include "plot/busy_pointer.h"
#include "plot/da_zoza.h"
#include "plot/da_zoza_parts.h"
#include "runtime/checked_math.h"
#include "runtime/number_reader.h"
#include "runtime/palette.h"
#include "ui/platform.h"

namespace merivane {

namespace {

// The index just past the end record of the polyline whose start record is
// figures[start]; the list's size when it has none.
std::size_t pastPolyline(const ItemList<stored::Figure, RecordFigura>& figures, std::size_t start) {
    const std::string_view name = figures[start].Layer;
    for (std::size_t i = start; i < figures.size(); ++i) {
        const RecordFigura record = figures[i];
        if (record.Tipo == ItemKind::Polyline && record.Layer == name &&
            HoldsText(record.Valore1, "END")) {
            return i + 1;
        }
    }
    return figures.size();
}

}  // namespace

Rgb daZoza::replayColour(Rgb stored) const {
    return s_.OutputToPRN && !s_.PrintMultiColor ? 0 : stored;
}

void daZoza::Refresh() {
    BusyPointer busy(platform_);
    // A replayed primitive stores nothing, so the lists hold still.
    const DisplayLists& lists = s_.lists;
    if (!s_.OutputToPRN) {
        picture_->clear(s_.backColour);
        for (const RecordTesto& text : lists.ListaTesti) {
            if (text.Tipo == ItemKind::Text) {
                replayText(text);
            }
        }
    }
    std::size_t ip = 1, il = 1, ifig = 1, glyph = 0;
    // Each figure's items are replayed under its own mirror.
    struct EndOfReplay {
        std::optional<GlyphMirror>& mirror;
        ~EndOfReplay() { mirror.reset(); }
    } endOfReplay{glyphMirror_};
    for (std::size_t k = 0; k < lists.ListaOrdine.size(); ++k) {
        const ItemKind kind = lists.ListaOrdine[k].kind();
        // A printer that failed ends the replay: the print is abandoned.
        if (s_.OutputToPRN && s_.printerFailure) {
            return;
        }
        glyphMirror_ = GlyphMirror::For(GlyphAt(lists.Glyphs, k, glyph), s_.FattoreInvX);
        if (kind == ItemKind::Point && ip < lists.ListaPunti.size()) {
            const RecordPunto p = lists.ListaPunti[ip++];
            xPset(p.X, p.Y, replayColour(p.Color), false, "Point");
        } else if (kind == ItemKind::Line && il < lists.ListaLinee.size()) {
            const RecordLinea l = lists.ListaLinee[il++];
            xLine(l.X1, l.Y1, l.X2, l.Y2, replayColour(l.Color), l.DrawWidth, false, l.Layer);
        } else if (kind == ItemKind::Box && ifig < lists.ListaFigure.size()) {
            const RecordFigura b = lists.ListaFigure[ifig++];
            const bool pieno = b.Valore1 == Tagged{true};
            xBox(b.R1, b.R2, b.R3, b.R4, replayColour(b.Color), pieno, false, "Box");
        } else if (kind == ItemKind::Circle && ifig < lists.ListaFigure.size()) {
            const RecordFigura c = lists.ListaFigure[ifig++];
            // An end angle of 0 is a whole circle, whatever the start.
            double start = 0, end = 0;
            if (TaggedNumber(c.Valore2) != 0) {
                start = TaggedNumber(c.Valore1);
                end = TaggedNumber(c.Valore2);
            }
            xCircle(c.R1, c.R2, c.R3, replayColour(c.Color), c.FillColor, c.R4, start, end, false,
                    "Circle");
        } else if (kind == ItemKind::Polyline && ifig < lists.ListaFigure.size()) {
            // Polylines are written by the DXF export, not redrawn.
            ifig = pastPolyline(lists.ListaFigure, ifig);
        }
    }
}

void daZoza::replayText(const RecordTesto& text) {
    const TextPlace place = ShownTextPlace(text, s_.FattoreInvX, s_.FattoreInvY, s_.FattoreScala);
    const double left = deviceX(place.x), top = deviceY(place.y);
    if (!AllFinite({left, top})) {
        return;
    }
    uscitaState().blockDrop = text.BlockDrop;
    writeAt(text.Testo, left, top);
}

void daZoza::Clear() {
    picture_->clear(s_.backColour);
    picPrint.setVisible(false);
    s_.lists.clear();
    s_.FattoreInvY = 1;
    s_.FattoreInvX = 1;
    AggiornaBottoneInvX();
    AggiornaBottoneInvY();
}

void daZoza::AggiornaBottoneInvX() {
    cmdInvX.setBackColour(s_.FattoreInvX == 1 ? cmdAssi.backColour()
                                              : std::optional<Rgb>(kInvertedButtonColour));
}

void daZoza::AggiornaBottoneInvY() {
    cmdInvY.setBackColour(s_.FattoreInvY == 1 ? cmdAssi.backColour()
                                              : std::optional<Rgb>(kInvertedButtonColour));
}

void daZoza::cmdInvX_Click() {
    s_.FattoreInvX = s_.FattoreInvX * -1;
    Refresh();
    AggiornaBottoneInvX();
}

void daZoza::cmdInvY_Click() {
    s_.FattoreInvY = s_.FattoreInvY * -1;
    AggiornaBottoneInvY();
    Refresh();
}

void daZoza::cmdPulisci_Click() {
    Clear();
    if (onUserCleared) {
        onUserCleared();
    }
}

void daZoza::Assi() {
    const Rgb axes = QBColor(12);    // light red
    const Rgb labels = QBColor(11);  // light cyan: read as a true store flag
    int w = uscitaState().drawWidth;
    xLine(-s_.ShiftX, 0, s_.QuadranteL - s_.ShiftX, 0, axes, w, true, "AssiXY");
    w = uscitaState().drawWidth;
    xLine(0, -s_.ShiftY, 0, s_.QuadranteH - s_.ShiftY, axes, w, true, "AssiXY");
    Dati("O", 0.04, -0.04, labels);
    Dati("y", 0.04, 0.04 - s_.ShiftY, labels);
    Dati("x", s_.QuadranteL - s_.ShiftX - 0.04, -0.06, labels);
}

void daZoza::cmdAssi_Click() {
    Assi();
    PicAssi.setVisible(true);
}

void daZoza::cmdAssiAgg_Click() {
    setShiftX(Val(txtX.text()));
    setShiftY(Val(txtY.text()));
    PicAssi.setVisible(false);
    Refresh();
    cmdAssi_Click();
}

void daZoza::cmdAssiChiudi_Click() {
    PicAssi.setVisible(false);
}

}  // namespace merivane
