#pragma once
// Parts of a text taken out as texts of their own once the text is spent: a
// file read whole at the read bound is mostly one long value, which is then
// moved out of the file's bytes rather than written into memory a second
// time.

#include <string>
#include <string_view>
#include <vector>

namespace merivane {

// The parts of `text`, each a view into it or empty, as texts in the same
// order: the longest is the text itself cut down to it, every other one a
// copy made before the cut. The text is spent. (It is taken by reference,
// not moved: a short text moved would leave its parts behind.)
std::vector<std::string> TakeParts(std::string&& text, const std::vector<std::string_view>& parts);

}  // namespace merivane
