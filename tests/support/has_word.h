#pragma once
// Whether a text holds a word: two letters side by side. A caption made only
// of digits, signs and single letters ("x0 =", "-.5") has none to translate.

#include <cctype>
#include <string>

namespace merivane::testing {

inline bool HasWord(const std::string& text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (std::isalpha(static_cast<unsigned char>(text[i - 1])) &&
            std::isalpha(static_cast<unsigned char>(text[i]))) {
            return true;
        }
    }
    return false;
}

}  // namespace merivane::testing
