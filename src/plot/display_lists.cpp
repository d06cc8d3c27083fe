/*
 * Keeps the plot's display lists: points, lines, figures, pages, texts, draw order and glyph
 * spans. Each stored item holds its layer and any text value as an index into a shared LabelTable,
 * and the stored::Read overloads turn items back into records carrying the texts. After clear(),
 * every list except the glyphs starts with a placeholder, so real items count from 1. The free
 * helpers scan those lists: tagged values, polyline start/vertex/end records, glyph spans over the
 * draw order, and fixed-width texts.
 */
#include "plot/display_lists.h"

#include <ostream>
#include <stdexcept>

#include "runtime/run_time_error.h"
#include "runtime/utf8.h"

namespace merivane {

// True only for a tagged value that holds a string equal to text; numbers, truth values and empty
// values are never a match, even when they print the same.
bool HoldsText(const Tagged& value, std::string_view text) {
    const auto* held = std::get_if<std::string>(&value);
    return held != nullptr && *held == text;
}

// Reads a tagged value as a number: a true truth value gives -1 and a false one 0, a value holding
// nothing gives 0, and a string throws a type mismatch instead of being parsed.
double TaggedNumber(const Tagged& value) {
    if (const auto* whole = std::get_if<std::int32_t>(&value)) {
        return *whole;
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return *real;
    }
    if (const auto* truth = std::get_if<bool>(&value)) {
        return *truth ? -1 : 0;
    }
    if (std::holds_alternative<std::string>(value)) {
        throw RunTimeError(RunTimeErrorKind::TypeMismatch);
    }
    return 0;
}

namespace {

// The letters of ItemKind, in its order.
constexpr std::string_view kLetters[] = {"", "P", "L", "B", "C", "V", "T"};

}  // namespace

// Finds the letter by linear search over kLetters, so the empty string gives the kind at index 0,
// and any other unknown letter throws rather than giving a default kind.
KindLetter::KindLetter(const char* letter) {
    const std::string_view text(letter);
    for (std::size_t k = 0; k < std::size(kLetters); ++k) {
        if (kLetters[k] == text) {
            kind_ = static_cast<ItemKind>(k);
            return;
        }
    }
    throw std::invalid_argument("Not the letter of a stored item: " + std::string(text));
}

std::string_view KindLetter::text() const {
    return kLetters[static_cast<std::size_t>(kind_)];
}

std::ostream& operator<<(std::ostream& out, KindLetter kind) {
    return out << '"' << kind.text() << '"';
}

// Index 0 always holds the empty text, so a layer or tagged text given as "" interns to 0.
LabelTable::LabelTable() : texts_{std::string()} {
    index();
}

// The copied keys would still view the other table's strings, so the index is rebuilt over this
// table's own copies.
LabelTable::LabelTable(const LabelTable& other) : texts_(other.texts_), last_(other.last_) {
    index();
}

LabelTable& LabelTable::operator=(const LabelTable& other) {
    if (this != &other) {
        texts_ = other.texts_;
        last_ = other.last_;
        index();
    }
    return *this;
}

// A moved deque hands over its blocks, so the texts, and the keys that view
// them, stay where they are.
LabelTable::LabelTable(LabelTable&& other)
    : texts_(std::move(other.texts_)), byText_(std::move(other.byText_)), last_(other.last_) {}

LabelTable& LabelTable::operator=(LabelTable&& other) {
    texts_ = std::move(other.texts_);
    byText_ = std::move(other.byText_);
    last_ = other.last_;
    return *this;
}

// Only texts_ and last_ survive a copy; every key is rebuilt here to view the strings stored in
// this table.
void LabelTable::index() {
    byText_.clear();
    for (std::size_t i = 0; i < texts_.size(); ++i) {
        byText_.emplace(texts_[i], static_cast<Index>(i));
    }
}

// Returns the index of text, adding it when new. A run of equal texts, as when every item goes to
// one layer, is answered from last_ without a map lookup. A new text is appended to the deque
// before its key is made, and appending to a deque leaves the existing elements in place, so older
// keys stay valid.
LabelTable::Index LabelTable::intern(std::string_view text) {
    if (last_ < texts_.size() && texts_[last_] == text) {
        return last_;
    }
    if (const auto found = byText_.find(text); found != byText_.end()) {
        last_ = found->second;
        return last_;
    }
    last_ = static_cast<Index>(texts_.size());
    texts_.emplace_back(text);
    byText_.emplace(texts_.back(), last_);
    return last_;
}

namespace stored {

namespace {

// Any holds value outside the five cases falls through to an empty Tagged.
Tagged Read(const TaggedField& field, const LabelTable& labels) {
    switch (field.holds) {
        case TaggedField::Holds::Nothing:
            return {};
        case TaggedField::Holds::Whole:
            return field.whole;
        case TaggedField::Holds::Real:
            return field.real;
        case TaggedField::Holds::Truth:
            return field.truth;
        case TaggedField::Holds::Text:
            return std::string(labels.text(field.text));
    }
    return {};
}

}  // namespace

// Each Read resolves the layer index through labels, so the table must be the one the item was
// stored with.
RecordPunto Read(const Point& item, const LabelTable& labels) {
    return RecordPunto{item.Tipo, item.X, item.Y, item.Color, labels.text(item.Layer)};
}

RecordLinea Read(const Line& item, const LabelTable& labels) {
    return RecordLinea{item.Tipo, item.X1,    item.Y1,        item.X2,
                       item.Y2,   item.Color, item.DrawWidth, labels.text(item.Layer)};
}

RecordFigura Read(const Figure& item, const LabelTable& labels) {
    return RecordFigura{item.Tipo,
                        item.R1,
                        item.R2,
                        item.R3,
                        item.R4,
                        item.Color,
                        item.FillColor,
                        Read(item.Valore1, labels),
                        Read(item.Valore2, labels),
                        Read(item.Valore3, labels),
                        labels.text(item.Layer)};
}

}  // namespace stored

DisplayLists::DisplayLists() {
    clear();
}

// labels_ is copied together with the lists because each stored item holds only label indices,
// which mean something only in their own table.
DisplayLists::DisplayLists(const DisplayLists& other)
    : order_(other.order_),
      glyphs_(other.glyphs_),
      figures_(other.figures_),
      points_(other.points_),
      lines_(other.lines_),
      pages_(other.pages_),
      texts_(other.texts_),
      labels_(other.labels_) {}

DisplayLists& DisplayLists::operator=(const DisplayLists& other) {
    order_ = other.order_;
    glyphs_ = other.glyphs_;
    figures_ = other.figures_;
    points_ = other.points_;
    lines_ = other.lines_;
    pages_ = other.pages_;
    texts_ = other.texts_;
    labels_ = other.labels_;
    return *this;
}

DisplayLists::DisplayLists(DisplayLists&& other)
    : order_(std::move(other.order_)),
      glyphs_(std::move(other.glyphs_)),
      figures_(std::move(other.figures_)),
      points_(std::move(other.points_)),
      lines_(std::move(other.lines_)),
      pages_(std::move(other.pages_)),
      texts_(std::move(other.texts_)),
      labels_(std::move(other.labels_)) {}

DisplayLists& DisplayLists::operator=(DisplayLists&& other) {
    order_ = std::move(other.order_);
    glyphs_ = std::move(other.glyphs_);
    figures_ = std::move(other.figures_);
    points_ = std::move(other.points_);
    lines_ = std::move(other.lines_);
    pages_ = std::move(other.pages_);
    texts_ = std::move(other.texts_);
    labels_ = std::move(other.labels_);
    return *this;
}

// Each list gets an ItemKind::None placeholder at index 0, and the order, pages and texts a
// default element. Readers start at 1: Refresh's counters, PrintAll's text loop and
// LastPolylineStart's scan all skip index 0.
void DisplayLists::clear() {
    order_.clear();
    order_.emplace_back();
    glyphs_.clear();
    figures_.clear();
    figures_.push_back(stored::Figure{0, 0, 0, 0, 0, 0, {}, {}, {}, 0, ItemKind::None});
    points_.clear();
    points_.push_back(stored::Point{0, 0, 0, 0, ItemKind::None});
    lines_.clear();
    lines_.push_back(stored::Line{0, 0, 0, 0, 0, 0, 0, ItemKind::None});
    pages_.clear();
    pages_.emplace_back();
    texts_.clear();
    texts_.emplace_back();
}

void DisplayLists::appendPoint(double x, double y, Rgb colour, std::string_view layer) {
    points_.push_back(stored::Point{x, y, colour, labels_.intern(layer), ItemKind::Point});
}

void DisplayLists::appendLine(double x1, double y1, double x2, double y2, Rgb colour,
                              std::int32_t drawWidth, std::string_view layer) {
    lines_.push_back(
        stored::Line{x1, y1, x2, y2, colour, drawWidth, labels_.intern(layer), ItemKind::Line});
}

// Strings are interned into labels_ and the other alternatives are copied. A Tagged holding none
// of the four alternatives leaves the default-constructed field.
stored::TaggedField DisplayLists::field(const Tagged& value) {
    using Holds = stored::TaggedField::Holds;
    stored::TaggedField kept;
    if (const auto* whole = std::get_if<std::int32_t>(&value)) {
        kept.holds = Holds::Whole;
        kept.whole = *whole;
    } else if (const auto* real = std::get_if<double>(&value)) {
        kept.holds = Holds::Real;
        kept.real = *real;
    } else if (const auto* truth = std::get_if<bool>(&value)) {
        kept.holds = Holds::Truth;
        kept.truth = *truth;
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        kept.holds = Holds::Text;
        kept.text = labels_.intern(*text);
    }
    return kept;
}

void DisplayLists::appendFigure(ItemKind kind, double r1, double r2, double r3, double r4,
                                Rgb colour, std::int32_t fillColour, const Tagged& valore1,
                                const Tagged& valore2, const Tagged& valore3,
                                std::string_view layer) {
    figures_.push_back(stored::Figure{r1, r2, r3, r4, colour, fillColour, field(valore1),
                                      field(valore2), field(valore3), labels_.intern(layer), kind});
}

// A glyph whose span of draw orders is empty is not kept. For example, beginGlyph at order size 5
// with nothing stored before endGlyph gives First 5 and End 5, and nothing is appended.
void DisplayLists::appendGlyph(const RecordGlyph& glyph) {
    if (glyph.End > glyph.First) {
        glyphs_.push_back(glyph);
    }
}

void DisplayLists::appendText(double x, double y, std::string testo) {
    texts_.push_back(RecordTesto{ItemKind::Text, x, y, std::move(testo)});
}

namespace {

// Compares sizes, then each pair through the lists' indexing, stopping at the first difference.
template <typename List>
bool sameRecords(const List& a, const List& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(a[i] == b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Points, lines and figures are compared as the records read through the list views, not as raw
// stored items.
bool DisplayLists::operator==(const DisplayLists& other) const {
    return order_ == other.order_ && glyphs_ == other.glyphs_ && pages_ == other.pages_ &&
           texts_ == other.texts_ && sameRecords(ListaPunti, other.ListaPunti) &&
           sameRecords(ListaLinee, other.ListaLinee) && sameRecords(ListaFigure, other.ListaFigure);
}

// Scans backwards from the last figure down to index 1, so the placeholder is never a match and
// the most recent START record of that name wins. For example, with START records of one name at 2
// and 7, it returns 7.
std::optional<std::size_t> LastPolylineStart(const ItemList<stored::Figure, RecordFigura>& figures,
                                             std::string_view name) {
    for (std::size_t i = figures.size(); i-- > 1;) {
        const RecordFigura record = figures[i];
        if (record.Tipo == ItemKind::Polyline && record.Layer == name &&
            HoldsText(record.Valore1, "START")) {
            return i;
        }
    }
    return std::nullopt;
}

// Walks forward from `from`, skipping figures of other kinds or names and START records. Each
// VERTEX after the first sends one segment from the previous vertex, so vertices A, B, C give A–B
// and B–C. The walk stops at the first END of the name and returns its index, or the list's size
// when there is none.
std::size_t WalkPolyline(const ItemList<stored::Figure, RecordFigura>& figures, std::size_t from,
                         std::string_view name,
                         const std::function<void(double, double, double, double)>& segment) {
    bool haveFirst = false;
    double px = 0, py = 0;
    for (std::size_t i = from; i < figures.size(); ++i) {
        const RecordFigura record = figures[i];
        if (record.Tipo != ItemKind::Polyline || record.Layer != name) {
            continue;
        }
        if (HoldsText(record.Valore1, "END")) {
            return i;
        }
        if (!HoldsText(record.Valore1, "VERTEX")) {
            continue;
        }
        if (haveFirst) {
            segment(px, py, record.R1, record.R2);
        }
        px = record.R1;
        py = record.R2;
        haveFirst = true;
    }
    return figures.size();
}

// `from` is a cursor the caller keeps across calls with rising order values. It moves past glyphs
// that end at or before order, and the next glyph is returned only if its span [First, End) holds
// order. For example, with one glyph spanning 3 to 5, order 4 returns it and order 5 moves the
// cursor past it.
const RecordGlyph* GlyphAt(const std::vector<RecordGlyph>& glyphs, std::size_t order,
                           std::size_t& from) {
    while (from < glyphs.size() && glyphs[from].End <= order) {
        ++from;
    }
    if (from < glyphs.size() && glyphs[from].First <= order) {
        return &glyphs[from];
    }
    return nullptr;
}

// Cuts or pads the text to exactly kTestoLength characters as utf8Length counts them. A longer
// text is cut at a character boundary through utf8Offset, and a three-character text gets
// kTestoLength − 3 trailing spaces.
std::string FixedTesto(const std::string& text) {
    const std::size_t length = utf8Length(text);
    if (length >= kTestoLength) {
        return text.substr(0, utf8Offset(text, kTestoLength));
    }
    return text + std::string(kTestoLength - length, ' ');
}

}  // namespace merivane
