#pragma once
// The display lists of the plot control: one record per stored point, line,
// figure, text and chosen page cell, plus the draw order. Redraw, printing,
// page cells and the DXF writer read them through the same lists below; a
// test compares them whole.
//
// A run stores tens of thousands of lines, so a stored record costs what its
// numbers cost: its kind is one byte and its layer label an index into the
// lists' table of labels, where each label's text is kept once. Reading an
// item gives it back as a plain record (RecordLinea, ...) whose Layer views
// the label's text in that table, which keeps every label it was given for as
// long as the lists live (a clear() too). A record made by hand views the
// text it was made with, which must outlive it.
//
// Every list is indexed from 0 and element 0 is a placeholder made with the
// list, never an item: a list of n items holds the elements 0 to n.

#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "plot/block_list.h"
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

// The kind of a stored item; None is a list's placeholder.
enum class ItemKind : std::uint8_t { None, Point, Line, Box, Circle, Polyline, Text };

// An item's kind as its one-letter text: "P" point, "L" line, "B" box, "C"
// circle or arc, "V" polyline record, "T" text, "" the placeholder. It takes
// one byte and compares with its letter, so a record reads as it is written
// (RecordLinea{"L", ...}).
class KindLetter {
public:
    constexpr KindLetter() = default;
    constexpr KindLetter(ItemKind kind) : kind_(kind) {}
    // One of the letters above, or "" for the placeholder; any other text
    // throws std::invalid_argument.
    KindLetter(const char* letter);

    constexpr ItemKind kind() const { return kind_; }
    std::string_view text() const;

    friend constexpr bool operator==(KindLetter, KindLetter) = default;

private:
    ItemKind kind_ = ItemKind::None;
};

std::ostream& operator<<(std::ostream& out, KindLetter kind);

// The texts that stored items name by index: layer labels, polyline names
// and the texts of tagged fields. Index 0 is the empty text. A text keeps its
// index, and its characters their place, as long as the table lives.
class LabelTable {
public:
    using Index = std::uint32_t;

    LabelTable();
    LabelTable(const LabelTable& other);
    LabelTable& operator=(const LabelTable& other);
    LabelTable(LabelTable&& other);
    LabelTable& operator=(LabelTable&& other);

    // The index of text, added when it is new.
    Index intern(std::string_view text);
    std::string_view text(Index index) const { return texts_[index]; }
    std::size_t size() const { return texts_.size(); }

private:
    void index();

    // A deque keeps every text in place as it grows, so the views handed
    // out and the keys of byText_ stay valid.
    std::deque<std::string> texts_;
    std::unordered_map<std::string_view, Index> byText_;
    // Successive items mostly share their label.
    Index last_ = 0;
};

// A stored point, world metres as passed (before the invert factors).
struct RecordPunto {
    KindLetter Tipo;  // "P"
    double X = 0, Y = 0;
    Rgb Color = 0;
    std::string_view Layer;
    bool operator==(const RecordPunto&) const = default;
};

// A stored line, its ends as passed (before the invert factors and clipping).
struct RecordLinea {
    KindLetter Tipo;  // "L"
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Rgb Color = 0;
    std::int32_t DrawWidth = 0;  // 0 when the caller gave none
    std::string_view Layer;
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
    KindLetter Tipo;
    double R1 = 0, R2 = 0, R3 = 0, R4 = 0;
    Rgb Color = 0;
    std::int32_t FillColor = 0;
    Tagged Valore1, Valore2, Valore3;
    std::string_view Layer;
    bool operator==(const RecordFigura&) const = default;
};

// The width of the stored text: longer texts are cut, shorter ones padded
// with blanks (counted in characters, not bytes).
inline constexpr std::size_t kTestoLength = 100;

// A stored text at its world position, as passed.
struct RecordTesto {
    KindLetter Tipo;  // "T"
    double X = 0, Y = 0;
    std::string Testo;  // exactly kTestoLength characters
    // The label of a drawn line: shown where the invert factors put the
    // line's place, as the line is.
    bool Mirrored = false;
    // A line of a text block below its first: written BlockDrop twips below
    // the block's first line on an output of BlockScale twips a metre; 0 and
    // 0 on a block's first line.
    double BlockDrop = 0;
    double BlockScale = 0;
    bool operator==(const RecordTesto&) const = default;
};

// A page cell chosen for printing: its number and the world position of its
// top-left corner.
struct RecordPagina {
    std::int16_t Numero = 0;
    double X = 0, Y = 0;
    bool operator==(const RecordPagina&) const = default;
};

// One drawn figure (an hour figure, an Arabic number, a zodiac sign): the
// items of the draw order from First up to, not including, End, standing at
// its anchor (world metres as passed, y downwards) with its upright direction
// at Upright (radians, counter-clockwise on paper from +x). "Invert X"
// mirrors a figure that KeepsReading (one of a southern dial) back about its
// own upright axis through the anchor, so the anchor moves to its mirrored
// place and the strokes still read the right way.
struct RecordGlyph {
    std::size_t First = 0, End = 0;
    double AnchorX = 0, AnchorY = 0;
    double Upright = 0;
    bool KeepsReading = false;
    bool operator==(const RecordGlyph&) const = default;
};

// How the lists keep their items: the record's numbers, its kind in one byte
// and its labels as indices into the LabelTable.
namespace stored {

// A tagged field in 16 bytes; a text is an index into the label table.
struct TaggedField {
    enum class Holds : std::uint8_t { Nothing, Whole, Real, Truth, Text };
    Holds holds = Holds::Nothing;
    union {
        std::int32_t whole;
        double real;
        bool truth;
        LabelTable::Index text;
    };
    TaggedField() : real(0) {}
};

struct Point {
    double X, Y;
    Rgb Color;
    LabelTable::Index Layer;
    ItemKind Tipo;
};

struct Line {
    double X1, Y1, X2, Y2;
    Rgb Color;
    std::int32_t DrawWidth;
    LabelTable::Index Layer;
    ItemKind Tipo;
};

struct Figure {
    double R1, R2, R3, R4;
    Rgb Color;
    std::int32_t FillColor;
    TaggedField Valore1, Valore2, Valore3;
    LabelTable::Index Layer;
    ItemKind Tipo;
};

RecordPunto Read(const Point& item, const LabelTable& labels);
RecordLinea Read(const Line& item, const LabelTable& labels);
RecordFigura Read(const Figure& item, const LabelTable& labels);

}  // namespace stored

// One list of stored items, read only: element i comes back as its plain
// record. It stays bound to the DisplayLists that holds it.
template <typename Stored, typename Record>
class ItemList {
public:
    using value_type = Record;
    using size_type = std::size_t;

    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Record;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Record;

        const_iterator() = default;
        Record operator*() const { return (*list_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

    private:
        friend class ItemList;
        const_iterator(const ItemList* list, std::size_t index) : list_(list), index_(index) {}
        const ItemList* list_ = nullptr;
        std::size_t index_ = 0;
    };
    using iterator = const_iterator;

    ItemList(const BlockList<Stored>& items, const LabelTable& labels)
        : items_(&items), labels_(&labels) {}
    ItemList(const ItemList&) = delete;
    ItemList& operator=(const ItemList&) = delete;

    std::size_t size() const { return items_->size(); }
    bool empty() const { return items_->empty(); }
    Record operator[](std::size_t i) const { return stored::Read((*items_)[i], *labels_); }
    Record back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    const BlockList<Stored>* items_;
    const LabelTable* labels_;
};

// The six lists, each made with its placeholder only.
//
// ListaOrdine holds one kind letter for each stored point ("P"), line ("L"),
// box ("B"), circle ("C") and polyline ("V", at its start) in call order; the
// k-th "P" is item k of ListaPunti, the k-th "L" item k of ListaLinee, and
// the "B", "C" and "V" entries walk ListaFigure in order, a polyline taking
// one figure for its start, one for each vertex and one for its end. Texts
// and page cells have no entry.
//
// Glyphs holds the figures in draw order (no placeholder): each covers a run
// of draw-order entries, and no two overlap.
//
// A copy holds the same items and reads them through its own labels.
class DisplayLists {
    std::vector<KindLetter> order_;
    std::vector<RecordGlyph> glyphs_;
    BlockList<stored::Figure> figures_;
    BlockList<stored::Point> points_;
    BlockList<stored::Line> lines_;
    std::vector<RecordPagina> pages_;
    std::vector<RecordTesto> texts_;
    LabelTable labels_;

public:
    DisplayLists();
    DisplayLists(const DisplayLists& other);
    DisplayLists& operator=(const DisplayLists& other);
    DisplayLists(DisplayLists&& other);
    DisplayLists& operator=(DisplayLists&& other);

    const std::vector<KindLetter>& ListaOrdine{order_};
    const ItemList<stored::Figure, RecordFigura> ListaFigure{figures_, labels_};
    const ItemList<stored::Point, RecordPunto> ListaPunti{points_, labels_};
    const ItemList<stored::Line, RecordLinea> ListaLinee{lines_, labels_};
    const std::vector<RecordPagina>& ListaPagine{pages_};
    const std::vector<RecordTesto>& ListaTesti{texts_};
    const std::vector<RecordGlyph>& Glyphs{glyphs_};

    // Storing appends one element to its list. The draw order is kept apart
    // (RegistraOrdine): a polyline's vertices and end take no entry.
    void appendOrder(ItemKind kind) { order_.emplace_back(kind); }
    void appendPoint(double x, double y, Rgb colour, std::string_view layer);
    void appendLine(double x1, double y1, double x2, double y2, Rgb colour, std::int32_t drawWidth,
                    std::string_view layer);
    void appendFigure(ItemKind kind, double r1, double r2, double r3, double r4, Rgb colour,
                      std::int32_t fillColour, const Tagged& valore1, const Tagged& valore2,
                      const Tagged& valore3, std::string_view layer);
    void appendText(double x, double y, std::string testo);
    void appendText(RecordTesto text) { texts_.push_back(std::move(text)); }
    void appendPage(const RecordPagina& page) { pages_.push_back(page); }
    // A figure whose items are already in the draw order; one that holds no
    // item is not kept.
    void appendGlyph(const RecordGlyph& glyph);

    // Every list back to its placeholder only. The lists keep their room, so
    // the next drawing of the same size grows none of them, and their labels.
    void clear();

    // Equal when every list holds the same records, whatever the order in
    // which the labels were first met.
    bool operator==(const DisplayLists& other) const;

private:
    stored::TaggedField field(const Tagged& value);
};

// The last start record of the polyline `name` in figures, searched from the
// end down to item 1; nothing when there is none.
std::optional<std::size_t> LastPolylineStart(const ItemList<stored::Figure, RecordFigura>& figures,
                                             std::string_view name);

// Walks the polyline `name` from element `from`, passing over every record
// that is not one of its "V" records: each vertex after the first gives the
// segment from the vertex before it, handed to `segment` as stored (x1, y1,
// x2, y2). Stops at its first end record and returns that record's index, or
// the size of the list when there is none.
std::size_t WalkPolyline(const ItemList<stored::Figure, RecordFigura>& figures, std::size_t from,
                         std::string_view name,
                         const std::function<void(double, double, double, double)>& segment);

// The figure that holds draw-order entry `order`, if any, searched from the
// figure `from` on (Glyphs in draw order): `from` is moved past the figures
// that end before it, so a walk through the draw order finds each in turn.
const RecordGlyph* GlyphAt(const std::vector<RecordGlyph>& glyphs, std::size_t order,
                           std::size_t& from);

// text cut after kTestoLength characters or padded with blanks to it.
std::string FixedTesto(const std::string& text);

}  // namespace merivane
