/*
 * Splits an owned text into one string per view. Every part is copied except the longest, which
 * takes over the text's own buffer, cut down to that part, when the part lies inside it.
 */
#include "runtime/text_parts.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace merivane {

std::vector<std::string> TakeParts(std::string&& text, const std::vector<std::string_view>& parts) {
    std::vector<std::string> taken(parts.size());
    if (parts.empty()) {
        return taken;
    }
    // When sizes are equal, max_element picks the first of the longest parts.
    const auto longest =
        static_cast<std::size_t>(std::max_element(parts.begin(), parts.end(),
                                                  [](std::string_view a, std::string_view b) {
                                                      return a.size() < b.size();
                                                  }) -
                                 parts.begin());
    // The other parts are copied first because they may view text, which the erases below change.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i != longest) {
            taken[i] = std::string(parts[i]);
        }
    }
    const std::string_view cut = parts[longest];
    // A part that is not in the text (an empty one) is copied too.
    const std::less_equal<const char*> notAfter;
    // std::less_equal gives a total order on pointers, so the test that cut lies inside text is
    // defined even for a view into another buffer.
    if (cut.empty() || !notAfter(text.data(), cut.data()) ||
        !notAfter(cut.data() + cut.size(), text.data() + text.size())) {
        taken[longest] = std::string(cut);
        return taken;
    }
    const auto start = static_cast<std::size_t>(cut.data() - text.data());
    // Erasing the tail first keeps start valid: "abcdef" with cut "cde" at 2 becomes "abcde", then
    // "cde".
    text.erase(start + cut.size());
    text.erase(0, start);
    taken[longest] = std::move(text);
    return taken;
}

}  // namespace merivane
