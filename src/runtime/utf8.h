#pragma once
// Character positions in UTF-8 texts: a text box counts its caret and
// selection in characters, as the user sees them, not in bytes.

#include <cstddef>
#include <string>

namespace merivane {

// Number of characters (code points) in a UTF-8 text.
std::size_t utf8Length(const std::string& text);
// Byte offset of the character at position index; the text's size when index
// is at or past its end.
std::size_t utf8Offset(const std::string& text, std::size_t index);
// The UTF-8 bytes of one code point.
std::string utf8Encode(char32_t codePoint);

}  // namespace merivane
