#pragma once
// A text of the interface in the user's language: the application passes the
// dictionary's lookup to the parts that show texts but do not own it.

#include <functional>
#include <string>

namespace merivane {

// Gives the translation of an Italian text of the interface, or the text
// itself.
using Translator = std::function<std::string(const std::string&)>;

// The text through translate; an empty Translator leaves it as it is.
inline std::string Translated(const Translator& translate, const std::string& text) {
    return translate ? translate(text) : text;
}

}  // namespace merivane
