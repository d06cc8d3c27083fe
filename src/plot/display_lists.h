#pragma once
// The display lists of the plot control: one plain record per stored point,
// line, figure, text and chosen page cell, plus the draw order. Redraw,
// printing and the DXF writer walk them; a test compares them whole.
//
// Every list is indexed from 0 and element 0 is a placeholder made with the
// list, never an item: a list of n items holds the elements 0 to n.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/colour.h"

namespace merivane {

// A field that may hold nothing, a whole number, a real, a truth value or a
// text. Compared with a text, anything but an equal text is simply unequal.
using Tagged = std::variant<std::monostate, std::int32_t, double, bool, std::string>;

// True when the field holds exactly this text.
bool HoldsText(const Tagged& value, std::string_view text);
// The field as a number: nothing is 0, a truth value -1 (true) or 0. A text
// throws RunTimeError (TypeMismatch).
double TaggedNumber(const Tagged& value);

// A stored point, world metres as passed (before the invert factors).
struct RecordPunto {
    std::string Tipo;  // "P"
    double X = 0, Y = 0;
    Rgb Color = 0;
    std::string Layer;
    bool operator==(const RecordPunto&) const = default;
};

// A stored line, its ends as passed (before the invert factors and clipping).
struct RecordLinea {
    std::string Tipo;  // "L"
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Rgb Color = 0;
    std::int32_t DrawWidth = 0;  // 0 when the caller gave none
    std::string Layer;
    bool operator==(const RecordLinea&) const = default;
};

// One record type for three kinds of figure:
//   "B" box:    R1..R4 the corners x1, y1, x2, y2; FillColor 0; Valore1 the
//               filled flag (bool), Valore2 and Valore3 the integer 0.
//   "C" circle: R1, R2 the centre, R3 the radius, R4 the aspect; FillColor
//               -1 for none; Valore1, Valore2 the start and end angle
//               (radians, as passed), Valore3 the integer 0.
//   "V" polyline record: R1, R2 the vertex (0 for start and end); Color 4 for
//               start and end; Valore1 "START", "VERTEX" or "END"; Layer the
//               polyline's name.
struct RecordFigura {
    std::string Tipo;
    double R1 = 0, R2 = 0, R3 = 0, R4 = 0;
    Rgb Color = 0;
    std::int32_t FillColor = 0;
    Tagged Valore1, Valore2, Valore3;
    std::string Layer;
    bool operator==(const RecordFigura&) const = default;
};

// The width of the stored text: longer texts are cut, shorter ones padded
// with blanks (counted in characters, not bytes).
inline constexpr std::size_t kTestoLength = 100;

// A stored text at its world position (never inverted).
struct RecordTesto {
    std::string Tipo;  // "T"
    double X = 0, Y = 0;
    std::string Testo;  // exactly kTestoLength characters
    bool operator==(const RecordTesto&) const = default;
};

// A page cell chosen for printing: its number and the world position of its
// top-left corner.
struct RecordPagina {
    std::int16_t Numero = 0;
    double X = 0, Y = 0;
    bool operator==(const RecordPagina&) const = default;
};

// The six lists, each made with its placeholder only.
//
// ListaOrdine holds one kind letter for each stored point ("P"), line ("L"),
// box ("B"), circle ("C") and polyline ("V", at its start) in call order; the
// k-th "P" is item k of ListaPunti, the k-th "L" item k of ListaLinee, and
// the "B", "C" and "V" entries walk ListaFigure in order, a polyline taking
// one figure for its start, one for each vertex and one for its end. Texts
// and page cells have no entry.
struct DisplayLists {
    std::vector<std::string> ListaOrdine{std::string{}};
    std::vector<RecordFigura> ListaFigure{RecordFigura{}};
    std::vector<RecordPunto> ListaPunti{RecordPunto{}};
    std::vector<RecordLinea> ListaLinee{RecordLinea{}};
    std::vector<RecordPagina> ListaPagine{RecordPagina{}};
    std::vector<RecordTesto> ListaTesti{RecordTesto{}};
    bool operator==(const DisplayLists&) const = default;
};

// The last start record of the polyline `name` in figures, searched from the
// end down to item 1; nothing when there is none.
std::optional<std::size_t> LastPolylineStart(const std::vector<RecordFigura>& figures,
                                             const std::string& name);

// Walks the polyline `name` from element `from`, passing over every record
// that is not one of its "V" records: each vertex after the first gives the
// segment from the vertex before it, handed to `segment` as stored (x1, y1,
// x2, y2). Stops at its first end record and returns that record's index, or
// the size of the list when there is none.
std::size_t WalkPolyline(const std::vector<RecordFigura>& figures, std::size_t from,
                         const std::string& name,
                         const std::function<void(double, double, double, double)>& segment);

// text cut after kTestoLength characters or padded with blanks to it.
std::string FixedTesto(const std::string& text);

}  // namespace merivane
