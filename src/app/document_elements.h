#pragma once
// The elements of a dial document's text, found without regard to case: an
// element runs from "<name" up to the first "</name", both the first in the
// whole text whatever follows the name ("<mnuAus" also finds the start of
// "<mnuAusiliaria"). The tags are indexed in one pass over the text, so that
// each lookup costs what its name costs, not what the text does: a document
// is read in time linear in its size, however many controls look up their
// elements in it.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace merivane {

class DocumentElements {
public:
    explicit DocumentElements(std::string text);
    // The elements are views into the text the object holds.
    DocumentElements(const DocumentElements&) = delete;
    DocumentElements& operator=(const DocumentElements&) = delete;

    const std::string& text() const { return text_; }
    // The text, to be taken apart: once it is moved from, the document
    // finds nothing more.
    std::string&& takeText() && { return std::move(text_); }

    // The element of the control `name` (blanks around it dropped): from
    // "<name" up to, not including, the first "</name", in the text's own
    // case; empty when that end does not come after the start. A view into
    // the text.
    std::string_view element(std::string_view name) const;
    // The same for a property element, "<_name" up to "</_name".
    std::string_view property(std::string_view name) const;

private:
    std::string_view extract(std::string_view open, std::string_view close,
                             std::string_view name) const;
    // The first place of `tag` ("<" and what follows it, lowered) in the
    // text, case ignored, or npos.
    std::size_t find(std::string_view tag) const;

    std::string text_;
    // What follows each "<" of the text that a name could begin, lowered and
    // cut to kLongestWord characters ("txtlat", "/txtlat", "_shiftx"), with
    // its first place; sorted by the word.
    std::vector<std::pair<std::string, std::size_t>> words_;
};

// What follows the element's first ">"; the whole element when it has none.
std::string_view ElementValue(std::string_view element);

}  // namespace merivane
